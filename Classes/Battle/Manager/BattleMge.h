#pragma once

#include "Battle/Fighter/FighterRecords.h"
#include "Battle/Manager/BattleData.h"
#include "Battle/Manager/WaterCurrent.h"
#include "Battle/MapUnits.h"
#include "Engine/Core/Singleton.h"

namespace engine {
class Node;
}
class MapobjFighter;
class ZRMainScene;
namespace HttpDataTrans {
class WSTransData;
}
struct __MapGoldObjInfo__;
struct __MapItemObjInfo__;
struct __MapItemTemplate__;
struct __MapObjInfo__;
struct __MonsterPos__;

/// Runs a battle: the player acts, then each living monster once, then a new round begins, until one side has won.
///
/// The flow is a numbered step machine whose slow steps (zooms, pans, tips, banners) end by running the step that
/// BattleProgress::nextStep names. Each group of operations below has a source file of its own.
class BattleMge : public engine::Object, public engine::Singleton<BattleMge> {
public:
    BattleMge();
    ~BattleMge() override;

    BattleProgress& progress() { return m_progress; }
    BattleTurn& turn() { return m_turn; }
    TurnCountdown& countdown() { return m_countdown; }
    BattleAim& aim() { return m_aim; }
    FireButton& fireButton() { return m_fireButton; }
    PendingEffects& pendingEffects() { return m_pendingEffects; }
    BattleZoom& zoom() { return m_zoom; }
    BattleHints& hints() { return m_hints; }
    BattleResult& result() { return m_result; }
    const WaterCurrent& current() const { return m_current; }
    /// The ids of the units that a transformation item will strike.
    std::vector<int>& toolTargets() { return m_toolTargets; }

    int getcurPlayID() const { return m_turn.playerId; }
    void setcurPlayID(int id) { m_turn.playerId = id; }
    /// The item effect of the torpedo chosen for the next shot; 0 for none.
    int getCurUseTorpedoId() const { return m_torpedoId; }
    void setCurUseTorpedoId(int id) { m_torpedoId = id; }
    /// Where the last shot ended.
    engine::Point impactPoint() const { return m_impactPoint; }
    void setImpactPoint(engine::Point point) { m_impactPoint = point; }
    __battleItemRewardInfo__ getBattleitemRewardinfo() const { return m_result.reward; }
    void setsubattackmoveTip(int enabled) { m_countdown.enabled = enabled != 0; }

    // Steps (BattleSteps.cpp)

    /// Runs a BattleStep; none once the battle is over.
    void BattlestepManagement(int step);
    void setNextAction();
    void showStoryTips() { setNextAction(); }
    void endattackMoveTpPos() { setNextAction(); }
    /// Starts the turn of the current actor.
    void startBattle();
    /// Shows the round banner, which then starts the turn.
    void showHuiheNode();
    void moveMapToPos();
    void moveToPosEnd(CFighter* unit);
    /// Zooms out, then runs the next step.
    void setZoomSuoPlay();
    /// Zooms in, then runs the next step.
    void setZoomFanPlay();
    /// Zooms out, with no step to follow.
    void setPlayattackZoomSuoPlay();

    // Setting up and leaving (BattleSetup.cpp)

    /// Makes the player's unit; false without a map layer.
    bool createMapPlayobj();
    void createBattleUI();
    void addExitButton(bool enabled);
    /// Raises or lowers the player's controls.
    void setVnode(bool show);
    void setBzVnode(bool keepSkillPanel);
    void showBZctrlFace(int, const char*) {}
    /// Leaves the battle at once.
    void EndGame();
    void onColseBattleScreenClicked();
    /// Drops the timers and everything else that must not reach into the next battle.
    void forgetBattle();

    // The exit confirmation (BattleExitDialog.cpp)

    void TwiceConfirmExit();
    void DestoryTwiceConfirmExit();

    // The countdown's display (BattleCountdown.cpp)

    /// A countdown that is showing is removed, whatever the argument.
    void openBattleTime(bool show);
    void closeBattleTime();
    void setsotpBattleTime(bool) {}
    void openWinNumTime();
    void upNoviceBattleTime();

    // Finding units (BattleQueries.cpp)

    /// The local player's unit.
    CFighter* getcurPlay() const;
    CFighter* getcurBattlePlay(int id) const;
    CFighter* getcurTypeBattlePlay(int typeId) const;
    bool getcurIsHeroplayAttack() const { return m_turn.actorId == m_turn.playerId; }
    /// See CMonsterMgr.
    CFighter* getByattackobj(int id) const;
    CFighter* firstLivingMonster() const;
    int getmonsterSize() const;
    /// The first living monster that has not acted in this round.
    CFighter* getBattleobj() const;
    /// Lets a round pass for every monster's state.
    void upetBattleobj();
    /// Turns a unit towards the nearest monster, if there is any.
    void faceMonsters(CFighter& unit) const;
    /// Boxes are in the layer's node space.
    MapobjFighter* getCollisionBoneMapobj(const engine::Rect& box) const;
    CFighter* getpvp_attack_CollisionBoneobj(const engine::Rect& box, const CFighter* shooter) const;
    CFighter* getMonsteCollisionBone(const engine::Rect& box) const;
    void removeCollisionBoneMapobj(MapobjFighter* object);
    /// Collects the first pickup within the unit's reach.
    void getGoldattackobj(CFighter* unit);
    /// Whether more than one shot is in flight.
    bool getskillCurObj() const;
    /// Shots are found on the map layer, so these two have nothing to keep.
    void addAttackSkillobj(CFighter*) {}
    void delAllAttackSkillobj() {}

    // Aiming, in world points (BattleAiming.cpp)

    void clickToPoint(engine::Point point);
    void TouchMoveAtMapToPoint(engine::Point point);
    void TouchEndMapToPoint(engine::Point point);
    void slideToPoint(engine::Point, engine::Point) {}
    void doubleclickToPoint(engine::Point) {}
    /// The trajectory editor's second to fourth control point.
    std::array<engine::Point, 3> getBznum() const;
    void playAutoattackStat();
    void onEndMoveClicked();

    // The charging fire button (BattleFireButton.cpp)

    void upPower();
    void onAttackTime();
    void unShowSkill();

    // Water (BattleCurrent.cpp)

    void setCurrentPlan(CurrentPlan plan) { m_currentPlan = std::move(plan); }
    /// Draws this turn's current.
    void UpdatefolwData();
    void setFlowAttackData(Facing facing, float& distance, float& y2, float& y3, float& y4) const;
    void UpdatefolwMove(Facing facing, int& samples) const;
    void setPvP_folwData(int kind, int strength);
    void remove_FolwData();
    /// Lets the flow objects settle, all but one.
    void upMapobjFlow(const CFighter* except);
    void updateMoveBoxobj();

    // Items and kill skills (BattleItems.cpp)

    void useItemSkill(const __item_info& item, CFighter* unit);
    /// Uses a consumable from the bag.
    bool play_UseDrugs(int itemId);
    /// Always false, as the scripts expect.
    bool Killskills(int skillId);
    void play_Killskills(int skillId, CFighter* unit);
    /// Fills toolTargets() with the caster's enemies.
    void getAllyang(CFighter* caster);
    /// Transforms the tool targets.
    void showAllyang(CFighter* caster, int skillId);
    /// Puts the skill's state on those of the units that are on the map, and gives the first.
    CFighter* transform(const std::vector<int>& targetIds, CFighter* caster, int skillId);
    void showplaypos();

    // The SP gauge (BattleSpOrbs.cpp)

    /// Sends orbs from the player's unit to the gauge.
    void setSpimgode(int orbs);
    static constexpr int kSpPerOrb = 5;
    /// Rewards a hit taken with orbs, if the loadout has a kill skill.
    void setPlayManaNode();

    // Usable map items and ink (BattleMapItems.cpp)

    /// Reads the server's shot limit and usable items.
    void useMapitemSendData(HttpDataTrans::WSTransData* message);
    void crareUseMapitem();
    void removeUseMapinfo(int row);
    /// Takes an item off the map; with a row above 0 it is not placed again either.
    void removeUseMapitem(CFighter* item, int row);
    void removeAllUseMapitemOBJ();
    void removeAllUseMapitem();
    /// Shows or hides every map object.
    void setMapitemDraw(bool draw);
    void addMoshuiobj(MapobjFighter* ink);
    void UpdateMoshuiobj();
    void colseAllMoshuiobj();
    void onDamageMoveEnd(engine::Node* node);
    void ondelParticleSystemImg(engine::Node* node);

    // Table rows (BattleTables.cpp). A missing row leaves the record as it is.

    static void getMapItemInfo(int modelId, __MapGoldObjInfo__& info);
    static void getMapObjInfo(int modelId, __MapObjInfo__& info);
    static void getMapobjTypeData(int typeId, __MapObjInfo__& info);
    static void getYuLeiInfo(int id, __TorpedoInfo__& torpedo);
    static void getplaySound_Info(int unitId, __playSound_Data__& sounds);

    // Results (BattleResults.cpp)

    void gameover();
    void gameTvictory();
    /// Rates the battle, or takes the stars given, and looks up the drop.
    void setPlayLevel(int stars);
    static constexpr int kRateStars = 0;
    static constexpr int kFullStars = 3;
    void openOver_AchievementWnd();
    void openAchievementWnd();
    void WatBattleGotoGameScreen();
    void stopWatBattleGotoGameScreen();
    /// A unit has died.
    void remove_Battleobj(CFighter* unit);
    /// The server has sold one more shot.
    void Copy_BuyYuleiobj();
    /// The server has revived the player.
    void Copy_Resurgenceobj();
    void showBombLimit();
    /// Whether the player has a shot limit and has reached it.
    bool isOutOfShots() const;

    // What the guided steps show and move (GuidedActions.cpp)

    void LevelAction_1();
    void LevelAction_2();
    void LevelAction_3();
    void LevelAction_4();
    void LevelAction_5(bool show);
    void LevelAction_6();
    void LevelAction_6_1();
    void LevelAction_7_1();
    void LevelAction_7_2();
    void LevelAction_8();
    void LevelAction_9();
    void Leve2Action_1();
    void Leve2Action_2();
    void Leve2Action_3();
    /// Pans from the player to the first monster.
    void levelmoveToPos();
    /// Pans from the first monster to the player.
    void levelmoveMonsterToPos();

    // The guided step machine (GuidedSteps.cpp)

    /// Runs a GuidedStep.
    void BattlelevelManagement(int step);
    void LevelAction_7();
    void levelmoveToPosEnd(CFighter* unit);
    void levelmoveMonsterToPosEnd(CFighter* unit);
    void Level9_monsterMove();
    void onClickedMove();
    void onOpenMoveClicked();
    void spimgNodeScale();

    // The end of a turn (TurnFlow.cpp)

    /// Decides what follows the attack of `unit`, which may be null.
    void endCurBallte(CFighter* unit);
    void endCurBallteUpTime();
    void monsterAttack();
    void setExpression();
    void delBurnNum();
    /// The countdown's tick.
    void upBattleTime();
    void onNextTimeClicked();
    void onBeganClicked();
    void attackMoveTpPos();
    void getMonsterPositionInfo(std::vector<__MonsterPos__>& positions) const;

    // Objects and pickups of a map (MapLayout.cpp)

    static void getAllMapObjInfo(int mapId, __MapItemObjInfo__& layout);
    static void getMapItemTemplate(int mapId, __MapItemTemplate__& layout);
    void createMapPlayobj(int mapId);

private:
    // Steps
    void setUpBattle();
    /// Sets the map to its least scale at once.
    static void tempClicked2();
    void prepareFirstRound();
    void openBattle();
    void giveTurnTo(const CFighter& unit);
    void startLesson(int state);
    void startMonsterTurn(CFighter& monster);
    void startPlayerTurn(CFighter& player);
    void endshowHeroBattleNode(engine::Node* banner);
    void updatezoomMapobj();
    void updatezoomCurMapobjPos();
    void stepZoom(float step, float limit, engine::Selector timer);
    void startCountdown();
    void EndWinNumTime(engine::Node* number);

    // Setting up
    __battleFighterInfo__ testData() const;
    static void getPlayPosDataInfo(const ZRMainScene& layer, CFighter& player);

    // Aiming
    bool mayTakeTouch() const;
    void beginPull(CFighter& player, engine::Point point);
    void cancelPull(CFighter& player);
    void fire(CFighter& player, float power);
    void stopChargeSound();
    void showPowerGauge(float width, float markX);

    // Items
    void applyItem(const __item_info& item, CFighter& unit);
    static void heal(const __item_info& item, CFighter& unit);
    void addSpData(engine::Point start, float delay, int tag);
    void UpSpData();

    // Results
    void reportRoomResult(bool won);
    void resumeBattle(const char* tipKey);

    // Turn flow
    bool declareOutcome();
    void tidyAfterTurn();
    void endPlayerTurn();
    void passTurnOn();
    void beginRound();
    void timeOut();

    // Guided animations
    void setUpGuidedLevel();
    void panBetween(CFighter* from, CFighter* to, void (BattleMge::*onArrival)(CFighter*));
    void lidaoDemomove();
    void Level1_monsterMove();
    void LevelAction_7_1_up();
    void Leve2Action_Up();

    BattleProgress m_progress;
    BattleTurn m_turn;
    TurnCountdown m_countdown;
    BattleAim m_aim;
    FireButton m_fireButton;
    PendingEffects m_pendingEffects;
    BattleZoom m_zoom;
    BattleHints m_hints;
    GuidedMotion m_guidedMotion;
    BattleResult m_result;

    CurrentPlan m_currentPlan;
    WaterCurrent m_current;

    int m_torpedoId = 0;
    engine::Point m_impactPoint;
    std::vector<int> m_toolTargets;
    std::vector<__Mapuseiteminfo__> m_grantedItems;
    std::vector<engine::Ref<MapobjFighter>> m_placedItems;
    std::vector<engine::Ref<MapobjFighter>> m_inks;
};
