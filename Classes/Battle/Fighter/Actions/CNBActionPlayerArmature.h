#pragma once

#include "Battle/Fighter/Actions/CNBActionInterval.h"

#include <string>

/// Plays a pose of the unit's armature to its end, or for a given time, and then returns to the remembered pose.
class CNBActionPlayerArmature : public CNBActionInterval {
public:
    CNBActionPlayerArmature(bool timed, float seconds);

    static engine::Ref<CNBActionPlayerArmature> create(int pose, bool timed = false, float seconds = 0);
    /// A movement played by name stays on its last frame.
    static engine::Ref<CNBActionPlayerArmature> createWithName(std::string name, bool timed = false, float seconds = 0);

    void startWithTarget(CFighter* unit) override;
    void stop() override;
    bool isDone() override;

private:
    void up() { m_finished = true; }

    int m_pose = 0;
    std::string m_name;
    bool m_timed;
    int m_poseBefore = 0;
    bool m_finished = false;
};
