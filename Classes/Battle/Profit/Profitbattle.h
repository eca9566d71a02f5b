#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"

namespace HttpDataTrans {
class WSTransData;
}

/// The timed treasure battle.
class Profitbattle : public engine::Object, public engine::Singleton<Profitbattle> {
public:
    /// While it runs it takes the map's touches, every position of a shot and the pickups collected.
    static bool isRunning() { return existingSingleton() && existingSingleton()->getIsProfitbattle(); }

    bool getIsProfitbattle() const { return m_active; }
    void setIsProfitbattle(bool active) { m_active = active; }

    void getprofitbattleData(HttpDataTrans::WSTransData* message);
    void initProfitbattleData();
    void endGame();

    void clickToPoint(const engine::Point& point);
    void TouchMoveAtMapToPoint(const engine::Point& point);
    void TouchEndMapToPoint(const engine::Point& point);

    void setCollisionPosition(const engine::Point& point);
    void skillEnd(engine::Point point);
    void addMoneyNum(int amount);

private:
    bool m_active = false;
};
