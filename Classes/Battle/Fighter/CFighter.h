#pragma once

#include "Armature/Playback/MovementEvent.h"
#include "Armature/Role/KXArmatureRole.h"
#include "Battle/Fighter/Actions/CNBAction.h"
#include "Battle/Fighter/FighterRecords.h"
#include "Battle/Shot/ShotPath.h"
#include "Data/Records.h"
#include "Engine/Core/Callback.h"
#include "World/MonsterAi.h"

#include <deque>
#include <optional>
#include <vector>

namespace KXEngine {
class KXArmatureNode;
class KXNode;
} // namespace KXEngine
class SkillFighter;

/// Everything that stands on a battle map: submarines and monsters, and through its subclasses shots, pickups, map
/// objects and effects. Its body is an armature; bars, numbers and effects hang on a node behind it and one in front.
///
/// Positions are map points, y down. Each group of operations below has a source file of its own.
class CFighter : public KXArmatureRole {
public:
    using ActionCallback = engine::Callback<>;
    using PanCallback = engine::Callback<CFighter*>;

    CFighter();
    ~CFighter() override;

    // Data

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    UnitType getType() const { return m_type; }
    void setType(UnitType type) { m_type = type; }
    bool isPlayer() const { return m_type == UnitType::Player; }
    bool isMonster() const { return m_type == UnitType::Monster; }
    /// A player's submarine or a monster.
    bool isCombatant() const { return isPlayer() || isMonster() || m_type == UnitType::OtherPlayer; }
    bool isBoss() const { return m_info.FighterType == FighterRank::Boss; }
    bool isAlive() const { return m_info.nCurrLife > 0; }
    int lifePercent() const;

    __battleFighterInfo__& info() { return m_info; }
    const __battleFighterInfo__& info() const { return m_info; }
    __Additional_state__& state() { return m_state; }
    const __Additional_state__& state() const { return m_state; }
    ItemEffect itemEffect() const { return m_state.effect; }
    __monster_AI__& ai() { return m_ai; }
    /// The torpedo that an item has chosen for the next shot; its skill's id is 0 when there is none.
    __TorpedoInfo__& currentTorpedo() { return m_currentTorpedo; }

    /// The skill gauge, 0..kFullSp.
    int getSp() const { return m_sp; }
    void setSp(int sp) { m_sp = sp; }
    /// In ten-thousandths, until the end of the attack; 0 for none.
    int damageMultiplier() const { return m_damageMultiplier; }
    void setDamageMultiplier(int multiplier) { m_damageMultiplier = multiplier; }
    /// The share of its path that the next shot flies.
    float shotPower() const { return m_shotPower; }
    void setShotPower(float power) { m_shotPower = power; }
    /// The next launch is a kill skill.
    void armKillSkill() { m_killSkillArmed = true; }
    int getskillDist() const { return m_info.attackDistance; }

    bool getIsArmature() const { return m_isArmature; }
    void setIsArmature(bool armature) { m_isArmature = armature; }
    /// Whether the camera follows the unit.
    bool getIsMapCenter() const { return m_isMapCenter; }
    void setIsMapCenter(bool follows) { m_isMapCenter = follows; }
    bool getIsDraw() const { return m_isDraw; }
    void setIsDraw(bool draw) { m_isDraw = draw; }
    /// Whether the two nodes are drawn even when the body is not.
    bool getIsDrawNode() const { return m_isDrawNode; }
    void setIsDrawNode(bool draw) { m_isDrawNode = draw; }

    float getCurScale() const { return m_zoom.scale; }
    void setCurScale(float scale) { m_zoom.scale = scale; }
    engine::Point getTmpezoomPos() const { return m_zoom.scaledPosition; }
    void setTmpezoomPos(engine::Point point) { m_zoom.scaledPosition = point; }
    engine::Point getTCurzoomPos() const { return m_zoom.position; }
    void setTCurzoomPos(engine::Point point) { m_zoom.position = point; }
    bool getIsTmpezoom() const { return m_zoom.active; }
    void setIsTmpezoom(bool active) { m_zoom.active = active; }

    // Life on the map (CFighter.cpp)

    /// Autoreleased, standing at its record's cell. The caller sets the type, adds it to the map layer and shows its
    /// bars and name.
    static CFighter* create(const __battleFighterInfo__& info, bool isArmature = true);
    void initInfo(const __battleFighterInfo__& info, bool isArmature);
    void copyInfoData(const __battleFighterInfo__& info);
    void addSkillinfo(const __TorpedoInfo__& torpedo) { m_skillTorpedo = torpedo; }
    void setSoundData(const __playSound_Data__& sounds) { m_sounds = sounds; }
    void setAtk_Def(int attack, int defence, int weight);
    /// Places the unit at its record's cell.
    void updatePosData();
    void initZoomPos();
    /// Hides the unit, and takes it off the map a second later.
    void removeSkill();
    void removeFighter();
    void NovicebattleattackCallEnd();
    /// Stops the queue and takes the unit off the map; it lives until the end of the frame.
    void leaveLayer();

    void startup() override;
    void cleanup() override;
    void draw() override;
    using KXArmatureRole::setPosition;
    void setPosition(const engine::Point& point) override;
    /// Places the unit as setPosition() does, but a unit that the camera follows has the map centred on `camera`.
    void placeWithCamera(const engine::Point& point, engine::Point camera);

    Facing getDirection() const { return m_facing; }
    void setDirection(Facing facing);
    /// Turns towards the nearest of the points, if there is any.
    void autoSetDirection(const std::vector<engine::Point>& points);

    /// The movement name of a Pose, or for a boss of a BossPose; null when there is none.
    const char* getPlayActionIdToStr(int pose) const;
    /// A remembered pose is not started again, and is the one that a queued pose returns to.
    void setPlayArmatureAction(int pose, bool remember = true);
    int rememberedPose() const { return m_rememberedPose; }
    /// These three are about the frame animations, not the armature.
    int getRoleFrameIndex() const;
    int getRoleFramesCount() const;
    bool isPlayAnimationCompleted() const;

    KXNode* getUINode() const { return m_frontNode; }
    KXNode* getBackUINode() const { return m_backNode; }
    void addChild(engine::Node* node);
    void removeChildByTag(int tag);
    void addBackChild(engine::Node* node);
    void removeBackChildByTag(int tag);
    /// Drawn between the body and the front node, until the next shot.
    void setParticleNode(engine::Node* node);

    // The action queue (FighterQueue.cpp). Only its first action runs.

    void addAction(CNBAction* action);
    void addAction(CNBAction* action, int tag);
    void queueDelay(float seconds);
    void queueMove(float seconds, engine::Point point);
    /// Plays the pose once, to its end.
    void queuePose(int pose);
    /// Calls a member of this unit.
    void queueCall(ActionCallback::Member member);
    CNBAction* getActionByTag(int tag) const;
    int getActionCount() const { return static_cast<int>(m_actions.size()); }
    void removeAllActions();
    void StartAction();
    /// Freezes the queue as it is.
    void stopAction();
    /// Called once, after the next step of the first action.
    void setActionCallEnd(Object* target, ActionCallback::Member member) { m_afterStep = {target, member}; }
    void actionScheduler(float elapsed);

    // Decorations (FighterDecorations.cpp)

    void showName();
    /// The bars of the player's own unit, `withName`, hang lower and carry the player's name.
    void setMonsterLifeNode(int life, int maxLife, bool withName = false);
    void setHeroMana(bool withName = false);
    /// Gives some energy back.
    void addman();
    /// The marker of the unit whose turn it is.
    void setShowHeader(bool show);
    void setBattleChatType(int phrase);
    void closeBattleChatType() { removeChildByTag(FighterTag::ChatBubble); }
    /// A text that rises from the unit.
    void moveText(const char* text);
    /// Shows that an item was used, unless it has no icon.
    void itemIconAction(int icon, const char* text);
    /// Takes the item icons off the unit. The flash of an item just used plays on to its end.
    void removeItemIcon();
    void showMoveTip();
    void unShowMoveTip() { removeChildByTag(FighterTag::MoveTip); }
    void showSPbuf();
    void unShowSPbuf() { removeBackChildByTag(FighterTag::SpAura); }
    /// The rod that stands behind the player's unit during its turn.
    void showGan();
    void showBubble() { showGan(); }
    void unShowBubble() { removeBackChildByTag(FighterTag::Rod); }
    void changeBubble() {}
    void GanEffectActionShow(bool visible);
    /// The bubbles behind a moving unit.
    void OnMovePaoPao(Facing facing);
    void EndMovePaoPao();
    /// Hides the shot preview.
    void deldrawBznode();
    void removeXuLiBuf() { removeChildByTag(FighterTag::Charge); }
    void removeAction_plistObj(engine::Node* node);
    void removeplistObj() { removeChildByTag(FighterTag::ItemFlash); }

    // Camera and slow motion (FighterCamera.cpp)

    /// Pans the camera from a map point to the unit.
    void setMoveFighterPos(engine::Point from);
    /// Called once, when the pan has arrived.
    void setMoveEnd(Object* target, PanCallback::Member member) { m_afterPan = {target, member}; }
    /// Slows the game to `scale`, from which it picks up again.
    void openTimeScaleMap(float scale);

    // Shots (FighterShots.cpp)

    /// The path of the next shot, for a unit that faces right.
    const ShotCurve& aimOffsets() const { return m_aimOffsets; }
    /// The same, turned the way the unit faced at the last BZDataUpdate().
    const ShotCurve& flightPoints() const { return m_flightPoints; }
    void setBZoffsetPos(const ShotCurve& offsets);
    /// Takes the heights of the player's aim, y up.
    void setBZoffsetPosY(float y1, float y2, float y3);
    void BZDataUpdate();

    /// Pans to the unit, which then plays its turn against `targetId` if it is a monster, and otherwise fires.
    void setMoveTopos(int targetId, float power);
    void attackRun(int targetId, float power);
    void attackEx();
    void autoExSkill();
    /// Fires one shot; see SkillFighter::setVariant().
    void OrdinarySkill(int variant);
    /// Fires the shot that only shows a special skill off.
    void jueji1();
    /// One of several shots is over, and the next is due.
    void SkillPerformanceEnd(int variant);
    void SkillPerformanceattack();
    /// The last blast of an attack is over.
    void endskillAttack(int skillId = 0);

    /// Replays another player's shot. `kind` is SkillKind::Ordinary or Special.
    void pvpAttackEx(Facing facing, engine::Point point, float power, int kind);
    void pvpCallAttackSkillEx();
    void pvpPerformanceCallAttackSkillEx();

    /// Whether a map point lies on the body, or no further than `margin` beside it.
    bool isWithinGrip(engine::Point point, float margin) const;
    /// Redraws the shot preview.
    void drawnode();
    /// Lights that share of the preview's dots.
    void drawBzLineNode(int percent);

    // The show before a kill skill (FighterKillSkill.cpp)

    void sotpSkillAnrAction();
    void statSkillAnrAction();
    /// The events of the banner's first and second armature.
    void jujiEffectEnd2(Armature* armature, MovementEventType event, const char* movement);
    void jujiEffectEnd(Armature* armature, MovementEventType event, const char* movement);
    void setjuejiEffcect(const KXString& name) { m_currentTorpedo.bombSkill.bannerName = name; }
    void showSPxuliBuf();
    void remove_FighterAni() { removeChildByTag(FighterTag::KillSkillFlash); }

    // Moves (FighterMove.cpp)

    /// Drives the player's unit towards a touch, given as a world point, for as long as its energy lasts.
    void moveToPosition(engine::Point touch);
    void moveUpdate(float elapsed);
    void sotpPlayMove();
    /// Ends a move that a collision has forced on the unit, during which it takes no orders.
    void onMoveCollisionEnd();
    void setMoving(bool moving) { m_move.forced = moving; }
    void pvp_moveToPosition(engine::Point point);
    void setNovicebattleMoveAction(engine::Point point, float seconds);
    void setNovicebattleBossMoveAction();

    // A monster's turn (FighterMonsterTurn.cpp)

    void autoAttack(int targetId);
    /// Uses the items of every turn.
    void monsterUseItem();
    /// Uses the items of chance; true when one of them has ended the turn.
    bool monsterUseItem2();
    void autoattackCall();
    void autoattackEndCall();
    /// Takes one of BossPose's last phase.
    int getBossCurAction(int pose) const;
    void setBossStandAction();

    // A monster's attack (FighterMonsterAttack.cpp)

    void autoAttackCallTime();
    /// False when no shot was fired.
    bool Use_magicAttack(const __m_monster_attack_AI__& attack);

    // Hits (FighterDamage.cpp)

    /// Shows the damage counting up. Only a ScriptedHit as `code` also deals it.
    void doDamage(unsigned damage, bool altDigits = false, int code = 0);
    /// The attacker may be null.
    void blastEffect_Hurt(const __BombSkillInfo__& skill, int damage, CFighter* attacker);
    /// A torpedo's own hit, which a unit that is busy with its queue does not feel.
    void skill_Hurt(const __BombSkillInfo__& skill, int damage, CFighter* attacker);
    void pvp_Effect_Hurt(int damage);
    /// Repeats the last blast `count` times, and holds the turn until then; see PendingEffects.
    void hurtBurnDamage(int count, int damage);
    void hurtEffect();
    void addlife(int amount);
    void piaoTextNum(int number);
    /// Autoreleased, and empty for 0.
    static KXNode* getNumberImage(unsigned long number, const DigitSheet& sheet);

    // States (FighterStates.cpp)

    void addHurStater(const __Additional_state__& state, CFighter* attacker);
    /// Lets a round pass.
    void upHurStater();
    /// Whether the state takes the unit's turn, which it has then ended.
    bool isPlayStatus();
    void frozenNode();
    void thawNode(bool resume);
    void replacement_Appearance(const char* armature);
    void updatePvPbroadcast_Status(int status);
    void setHuduen(ItemEffect effect, int rounds);
    /// Ends a shield. Whatever replaces the state does this first, since nothing would remove its animation later.
    void delhudun();
    void setSkillInfo_action(ItemEffect effect, int rounds, int value, int extra1, int extra2);
    /// Holds the turn until the anchor has dropped; see PendingEffects.
    void add_Anchor(int rounds);
    void updateAnchor();
    bool isAnchored() const { return m_anchorRounds > 0; }
    void updateEx_skillInfo(const __item_info& item);
    /// Chooses the torpedo of the next shot.
    void setCurBattleAttackSkill(int torpedoId, int icon, int mode = 0, const char* text = nullptr);
    /// Reacts to how the turn went, and ends it.
    void setExpression();
    void MissLaugh();

private:
    enum SkillMode : int { Waves = 0, LineAttack = 1 };

    struct Zoom {
        float scale = 1;
        engine::Point position;
        engine::Point scaledPosition;
        bool active = false;
    };

    /// The player's move.
    struct Move {
        engine::Point target = {};
        int angle = 0;
        float secondsSinceReport = 0;
        bool forced = false;
    };

    /// The attack of the current turn.
    struct Attack {
        int targetId = 0;
        int skillKind = SkillKind::Ordinary;
        std::uint8_t shotCounter = 0;
        /// Hits dealt to others, less those dealt to itself.
        int mood = 0;
        bool endQueued = false;

        // Monsters only
        engine::Point moveTarget = {};
        int wavesFired = 0;
    };

    struct DamageNumber {
        unsigned total = 0;
        unsigned long shown = 0;
        unsigned step = 0;
        bool altDigits = false;
    };

    struct Burn {
        __BombSkillInfo__ blast;
        int attackerId = 0;
        int damage = 0;
        int count = 0;
        /// How often the burns are counted in PendingEffects.
        int holds = 0;
    };

    engine::Point toLayerSpace(engine::Point mapPoint) const;
    void raiseNameAboveBody();

    void updateShowHeader();
    void removeBattleAttackSkillIconNode(engine::Node* text) { removeAction_plistObj(text); }
    void endAddLifeNode(engine::Node* node) { removeAction_plistObj(node); }
    void onRodEvent(Armature* armature, MovementEventType event, const char* movement);

    void onTimeMoveFighter();
    void setMoveFighterPosUp();
    void onTimeMoveEnd();
    void TimeScaleMap();

    void setMoveToposEnd();
    bool hasChosenTorpedo() const { return m_currentTorpedo.bombSkill.idRole > 0; }
    __BombSkillInfo__ shotSkill() const;
    /// Heights count downward, as on the map.
    ShotCurve launchCurve(float distance, float y1, float y2, float y3) const;
    ShotCurve aimedCurve(float distance) const;
    SkillFighter* placeShot(SkillFighter* shot, engine::Point start);
    SkillFighter* aimShot();
    void handSkillModeTo(CFighter& shot);
    void launch(SkillFighter& shot);
    void performSpecialSkill(std::uint8_t variant);
    void reportShot(int kind) const;
    int previewDotCount() const;
    void showKillSkillBanner();
    void stopChargeSound();

    bool takeMoveStep();
    void reportPosition();
    void stand();
    void onNovicebattleMoveActionEnd() { stand(); }
    void onNoviceBossMoveAction1();
    void onNoviceBossMoveActionEnd();

    /// Null when there is no attack to go on with, because either unit is gone.
    CFighter* attackTarget() const;
    void faceTarget(const CFighter& target);
    void standReady();
    void monsterOnTime();
    void useSkillItem(int itemId);
    void approach(const CFighter& target);
    bool useOwnItem();
    void lineUp(const CFighter& target);
    void XuLiBuf();
    void bossAttack_action();
    int lineOffsetX() const;
    /// Shows the beam of the line attack, which then strikes.
    bool angleImg(engine::Point point);
    void colselineAttackCall();
    void autoattackEx();
    ShotCurve monsterCurve(const __m_monster_attack_AI__& attack, const CFighter& target) const;
    void selectNextAttack() { autoattackEndCall(); }

    void setLife(long life);
    void showHit(int damage, CFighter* attacker);
    void surviveBlast(int damage);
    void queueHitPose();
    void queueBlastDeath();
    void showDamageNumber(unsigned long number, float seconds, void (CFighter::*next)());
    void hurtLabelCall();
    void closehurtLabelCall() { removeChildByTag(FighterTag::DamageNumber); }
    void hurtBurnDamageCallEnd(engine::Node* flame);
    static void holdTurn(int& holds);
    static void releaseTurn(int& holds);

    void onIceEvent(Armature* armature, MovementEventType event, const char* movement);
    void finishThaw();
    void removeIce();
    void unfreezeBody();
    void removeDisguise();
    void onAnchorEvent(Armature* armature, MovementEventType event, const char* movement);

    int m_id = 0;
    UnitType m_type = UnitType::None;
    Facing m_facing = Facing::None;
    __battleFighterInfo__ m_info;
    __monster_AI__ m_ai;
    __playSound_Data__ m_sounds;
    int m_sp = 30;

    bool m_isArmature = false;
    bool m_isMapCenter = false;
    /// Where the next placing centres the map, in place of the unit's new position.
    std::optional<engine::Point> m_cameraPoint;
    bool m_isDraw = true;
    bool m_isDrawNode = false;
    bool m_nameRaised = false;
    int m_rememberedPose = Pose::None;
    Zoom m_zoom;
    engine::Ref<KXNode> m_frontNode;
    engine::Ref<KXNode> m_backNode;
    engine::Ref<engine::Node> m_particleNode;

    std::deque<engine::Ref<CNBAction>> m_actions;
    ActionCallback m_afterStep;
    bool m_queueFrozen = false;

    engine::Point m_panPoint;
    PanCallback m_afterPan;
    float m_timeScale = 1;

    ShotCurve m_aimOffsets;
    ShotCurve m_flightPoints;
    float m_shotPower = 1;
    __TorpedoInfo__ m_skillTorpedo;
    __TorpedoInfo__ m_currentTorpedo;
    int m_skillMode = Waves;
    int m_damageMultiplier = 0;
    bool m_killSkillArmed = false;
    unsigned m_chargeSoundId = 0;
    Attack m_attack;
    Move m_move;

    DamageNumber m_damageNumber;
    int m_lastAttackerId = 0;
    bool m_killedByTorpedo = false;
    Burn m_burn;

    __Additional_state__ m_state;
    bool m_bodyFrozen = false;
    bool m_resumeAfterThaw = false;
    int m_anchorRounds = 0;
    /// How often a dropping anchor is counted in PendingEffects.
    int m_anchorHolds = 0;

    /// The items whose icons are shown over the unit, each as the child tagged its id + kItemIconTagBase.
    std::vector<int> m_itemIconIds;
};
