#pragma once

#include "Battle/Profit/ProfitTerms.h"
#include "Data/Records.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"

#include <vector>

namespace engine {
class Node;
}
class CFighter;
class SkillFighter;

/// The timed treasure run. The player's submarine glides to the right by itself through waves of gold and boxes, and a
/// tap fires a torpedo at them. When the time is up the haul is reported, and the server answers with the earnings.
///
/// Each battle has an instance of its own, which the map manager deletes with the map.
class Profitbattle : public engine::Object, public engine::Singleton<Profitbattle> {
public:
    Profitbattle();
    ~Profitbattle() override;

    /// While it runs it takes the map's touches, every position of a shot and the pickups collected.
    static bool isRunning() { return existingSingleton() && existingSingleton()->getIsProfitbattle(); }

    virtual bool getIsProfitbattle() const { return m_active; }
    virtual void setIsProfitbattle(bool active) { m_active = active; }

    // The course of the battle (Profitbattle.cpp). Touches are world points.

    /// Starts a battle on the server's terms, in place of whatever map is up.
    static void getprofitbattleData(HttpDataTrans::WSTransData* message);
    /// The map is up.
    void initProfitbattleData();
    /// Stops the clock, the glide and the waves.
    void endGame() { unscheduleAll(); }
    /// Ends what is left of the battle when the map goes.
    void endProfitbattle();

    void clickToPoint(const engine::Point& point);
    void TouchMoveAtMapToPoint(const engine::Point& point);
    void TouchEndMapToPoint(const engine::Point&) {}
    void slideToPoint(const engine::Point&, const engine::Point&) {}
    void skillTimeEnd() {}
    void createSpeedNodeobj(const engine::Point&) {}

    // Gold and boxes (ProfitTreasure.cpp), at map points

    /// The torpedo, or the finger during the kill skill, passes a point.
    void setCollisionPosition(const engine::Point& point);
    /// The torpedo explodes.
    void skillEnd(engine::Point point);
    void addMoneyNum(int amount) { m_goldCollected += amount; }

    // Treasure that flies from a world point to its counter (ProfitHud.cpp)

    void setGlodimgode(int amount, engine::Point start);
    void setBoximgode(int amount, engine::Point start);

private:
    static constexpr int kCurtainStartAlpha = 250;
    static constexpr int kFirstSweepMarkTag = 15010;

    // Profitbattle.cpp
    static CFighter* player();
    void MapCreation();
    void createUserData();
    void followPlayer() const;
    void placeUnseenTorpedo();
    void initWnode();
    void updateYunNode();
    void autoMove();
    void UpdateTime();
    void EndBattle();
    void u_skill();
    void KillSkillClicked();
    void KillSkillUptime();
    void markSweep(engine::Point mapPoint);
    void closeTouchPlist(engine::Node* mark);

    // ProfitTreasure.cpp
    void StartMoveGlod();
    void glodautoMove();
    void createGoldObj(engine::Point start, engine::Point end, float seconds) const;
    void BoxautoMove();
    void addBoxObj(engine::Point origin);
    void getGoldattackobj(engine::Point point) { collectGold(point, false); }
    void getBomGoldattackobj(engine::Point point) { collectGold(point, true); }
    void collectGold(engine::Point point, bool all);
    void getBoxToustAttackobj(engine::Point point);
    void BomBoxToustAttackobj(engine::Point point);
    void hitBox(engine::Point point, int radius, int damage);
    void setBoxSendData(__sendboxData__ broken);
    static void createBomobj(engine::Point point, int animation);

    // ProfitHud.cpp
    void createUI();
    void showSeconds() const;
    void UpGlodDataNode() const;
    void UpBoxDataNode() const;
    void showKillSkillButton(bool offered) const;
    void showKillSkillTick();
    void UpGlodData(engine::Node* coin);
    void addBoxData(engine::Point start);
    void UpBoxData(engine::Node* box);

    bool m_active = false;
    /// The result has been sent.
    bool m_ended = false;
    /// Its seconds count down, and its boxes are taken out as they appear.
    ProfitTerms m_terms;
    int m_curtainAlpha = kCurtainStartAlpha;
    engine::Point m_playerPosition;
    int m_waves = 0;

    engine::Ref<SkillFighter> m_torpedo;
    bool m_torpedoLaunched = false;
    bool m_shotInFlight = false;
    engine::Point m_shotOrigin;
    int m_aimAngle = 0;
    int m_aimDistance = 0;

    int m_killSkillUses = 1;
    bool m_killSkillActive = false;
    int m_killSkillTicks = 0;
    engine::Point m_lastTouch;
    int m_sweepMarkTag = kFirstSweepMarkTag;

    int m_goldCollected = 0;
    int m_goldShown = 0;
    int m_boxesBroken = 0;
    std::vector<__sendboxData__> m_brokenBoxes;
};
