#pragma once

#include "Battle/Fighter/Actions/CNBActionInterval.h"
#include "Engine/Core/Geometry.h"

/// A straight move to a map point. Terrain ends it; a map object holds a submarine or monster back while its time
/// runs on.
class CNBActionMoveTo : public CNBActionInterval {
public:
    explicit CNBActionMoveTo(Type type = Type::MoveTo) : CNBActionInterval(type) {}

    static engine::Ref<CNBActionMoveTo> create(float seconds, engine::Point point);

    void initWithDuration(float seconds, engine::Point point);
    /// Keeps pace with the frames of the unit's animation instead of the clock.
    void initWithDefault(engine::Point point);
    /// Redirects a move that is under way.
    void reset(float seconds, engine::Point point);

    void startWithTarget(CFighter* unit) override;
    void update(float fraction) override;
    bool isDone() override;

private:
    /// The whole way, for a unit that starts at `start`.
    virtual engine::Point wayTo(engine::Point point, engine::Point start) const { return point - start; }
    void setOut();

    engine::Point m_point;
    engine::Point m_way;
    engine::Point m_covered;
    bool m_followsFrames = false;
};
