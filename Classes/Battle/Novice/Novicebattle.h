#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"

/// The opening story and the scripted battle of a player's first run.
class Novicebattle : public engine::Object, public engine::Singleton<Novicebattle> {
public:
    /// While it runs it takes the map's touches, the shots' landings and the player's preview.
    static bool isRunning() { return existingSingleton() && existingSingleton()->m_prologueActive; }

    void Opening_plot1();
    void initNovicebattleData();

    void clickToPoint(const engine::Point& point);
    void TouchMoveAtMapToPoint(const engine::Point& point);
    void TouchEndMapToPoint(const engine::Point& point);
    void drawBznode();
    void skillposEnd(engine::Point point);

    void MonsterBossMoveEnd();
    void endNovicebattle();

    /// The overlays of a kill skill; ordinary battles show them too.
    void juejiShowNode();
    void jueji2ShowNode();

private:
    bool m_prologueActive = false;
};
