#pragma once

#include "Battle/BattleTypes.h"
#include "Battle/Pvp/PvpRecords.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"

#include <map>
#include <vector>

namespace engine {
class Node;
}
class CFighter;
class SkillFighter;

/// What a player reports of its unit to the others in a match.
struct PvpStatus {
    enum : int { Moving = 11, MoveOver = 12, SpFull = 13, SpSpent = 14, ShotOver = 17 };
};

/// The steps of PVPBattle::pvpBattlestepManagement().
struct PvpStep {
    enum : int {
        /// For setNextPvpAction(): the one that it has stored.
        Stored = -1,
        None = 0,
        SetUp = 1,
        TurnBanner = 2,
        StartTurn = 4,
        Defeat = 5,
        Victory = 6,
        ReplayItem = 7,
        ReplayShot = 8,
    };
};

/// Every battle against other players.
///
/// In a fleet attack and in a duel the computer steers the opponents, and the battle manager runs the turns. A match,
/// one against one or in a room, is played in real time and its turns are run from here: the attacker's device works
/// the damage out and reports it, and the others replay the shot and apply what was reported.
///
/// The records outlive a battle, for the scripts' result windows. Each group below has a source file of its own.
class PVPBattle : public engine::Object, public engine::Singleton<PVPBattle> {
public:
    using Message = HttpDataTrans::WSTransData;

    static constexpr int kToolSlots = 3;

    PVPBattle();
    ~PVPBattle() override;

    static bool isMatchRunning() { return existingSingleton() && existingSingleton()->m_active; }
    /// A match runs, and this device decides what happens.
    static bool isOwnTurn() { return isMatchRunning() && existingSingleton()->isLocalAttacker(); }
    /// A match runs, and this device only replays what another has decided.
    static bool isReplaying() { return isMatchRunning() && !existingSingleton()->isLocalAttacker(); }

    void setActive(bool active) { m_active = active; }
    int localUnitId() const { return m_localUnitId; }
    int getcurPvpBattleobj() const { return m_attackerId; }
    bool isLocalAttacker() const { return m_attackerId == m_localUnitId; }
    /// The effect id of the tool used this turn.
    int turnToolEffect() const { return static_cast<int>(m_turn.tool); }

    const __mapTemp__& mapTemplate() const { return m_mapTemplate; }
    const __mapDatainfo__& mapData() const { return m_mapData; }
    void setOutcome(int winnerId, int loserId)
    {
        m_winnerId = winnerId;
        m_loserId = loserId;
    }

    // The tools taken into the battle, in every mode (PvpPreparation.cpp). Slots count from 1.

    void initPrepareinfo();
    int getPrepareinfo(int slot) const;
    void setPrepareinfo(int slot, int itemId);

    // The records (PVPBattle.cpp). One that is missing reads as an empty record.

    /// Replaces the record with the same id, unless that is a fleet's, or else appends.
    void addpvp_1v1_objInfo(const __battleFighterInfo__& record);
    __battleFighterInfo__ getpvp_1v1_objInfo(int id) const;
    /// Gives one unit that first-attacker flag, and clears the others'.
    void setpvp_1v1_objFornInfo(int id, int value);
    /// The first other unit, or 0: between two, the opponent.
    int getCampobjid(int id) const;
    KXString getCampobjName(int id) const { return getpvp_1v1_objInfo(id).szName; }

    int getpvpCampChallengesSize() const { return campSize(kChallengers); }
    int getpvpCampByChallengesSize() const { return campSize(kDefenders); }
    int getpvpCampChallengesIcon(int index) const { return campIcon(kChallengers, index); }
    int getpvpCampByChallengesIcon(int index) const { return campIcon(kDefenders, index); }
    int getpvpCampChallengesForce() const { return campPower(kChallengers); }
    int getpvpCampByChallengesForce() const { return campPower(kDefenders); }

    __battleFighterInfo__ getWin_objInfo() const { return getpvp_1v1_objInfo(m_winnerId); }
    __battleFighterInfo__ getFailure_objInfo() const { return getpvp_1v1_objInfo(m_loserId); }
    int getWinobj_Force() const { return combatPowerOf(m_winnerId); }
    int getFailureobj_Force() const { return combatPowerOf(m_loserId); }

    const KXString& getPvP_1v1_Name() const { return m_opponent.szName; }
    int getPvP_1v1_Level() const { return m_opponent.usLevel; }
    int getPvP_1v1_subicon() const;
    int getPvP_1v1_herosubicon() const;
    int getPvP_1v1_subForec() const { return m_opponent.combatPower; }
    int getpvp_1v1_heroForec() const { return m_ownCombatPower; }
    __RoomPlayInfo__ getRoomPlayInfo() const { return m_room; }

    // The messages that lead to a battle (PvpSetup.cpp)

    /// A fleet attack, a duel and a one-against-one match.
    void getPvPData(Message* message);
    void getNewPvP_Ai_PK_Data(Message* message);
    void pvp_1v1_CallBack(Message* message);

    void getCreateRoomData(Message* message) { joinRoom(*message, "newpvpRoom_getRoomId"); }
    void getenterRoom(Message* message) { joinRoom(*message, "newpvpRoom_enterRoom"); }
    void getRoomPlayData(Message* message);
    /// The units of a room's match, and the draw for its first attacker.
    void getpvp_1v1_playData(Message* message);
    void getpvpAttackplayData(Message* message);

    /// The replies of matchmaking, for a client whose scripts do not read them.
    void gePvp_1v1_tmathData(Message* message);
    void getPvp_1v1_roomInfo(Message* message);
    void getPvp_1v1_roomPlayInfo(Message* message);

    // The units of a fleet attack and of a match (PvpUnits.cpp); false without a map layer.

    bool CreateAttackobj();
    bool createpvp_1v1_Attackobj();

    // The turns of a match (PvpTurns.cpp)

    /// Runs a PvpStep.
    void pvpBattlestepManagement(int step);
    /// Runs a step and then stores it. As the banner ends by running the stored step, one started here shows twice.
    void setNextPvpAction(int step);
    CFighter* getpvpBattleobj() const;
    /// Starts the first turn a second later.
    void statePvpsendTime();
    /// A shot, or another player's move, is over.
    void pvp_1v1_BomAttackNextBattleObj();
    /// Passes the turn as soon as the server has named the next attacker.
    void setpvpMoveEnd();
    /// The server names the next attacker.
    void pvp_1v1_CallNextBattleObj(Message* message);
    /// Hands the turn to the attacker that the server has named.
    void pvp_1v1_CallNextBattleObj(float);
    /// The turn has ended on this device, without the server's word.
    void pvp_1v1_EndAttack(CFighter* unit);
    void pvp_playAttackTimeout();
    /// The server's confirmation changes nothing: it is the next attacker's name that passes the turn.
    void CallBackPVPAttackEnd() {}
    /// Stops the timers that would start, pass or end a turn.
    void colsePvp_1v1Time();

    // The end of a match (PvpResults.cpp)

    void pvp_1v1_CallBattleEnd(Message* message);
    void pvp_1v1_exit(Message* message);
    /// Starts and stops the wait after which an absent opponent has lost.
    void statepvp_ByplayTimeout();
    void colsepvp_ByplayTimeout() { unschedule(&PVPBattle::Winpvp_ByplayTimeout); }

    // Shots and their damage (PvpShots.cpp)

    /// Reports the local player's shot. `kind` is its Facing, or SkillKind::Special.
    void setBzPosData(engine::Point position, int kind, engine::Point p0, engine::Point p1, engine::Point p2,
                      engine::Point p3, int samples, int powerPercent);
    void pvp_ClearData() { m_ownDamage.clear(); }
    /// These two give 1.
    int pvp_skillattackC_Hurt(int unitId, int damage);
    /// Notes damage for pvp_sendHurtdata(). That of a direct hit, `kind` 1, is also reported at once.
    int pvp_skillattackHurt(int unitId, int damage, int kind);
    void pvp_sendHurtdata();

    void pvp_1v1_CallAction(Message* message);
    void pvp_1v1_CallBattle_ct_hurt(Message* message);
    void pvp_1v1_CallHurt(Message* message);
    /// The damage of a replayed shot: each takes the unit's first entry off its list, and gives 0 without one.
    int get_pvp_ct_battle_hurt(int unitId);
    int getpvp_skillBomHurt(int unitId);
    void UsePvPAttackItemEnd() { pvpBattlestepManagement(PvpStep::ReplayShot); }

    // What is noted of the local player's shot. Its report carries the item and the skill.

    void getpvp_1v1_SendData(int height1, int height2, int height3, int powerPercent);
    void getpvp_1v1_skillid(int skillId) { m_ownShot.skillId = skillId; }
    void getpvp_1v1_item(int itemId) { m_ownShot.itemId = itemId; }
    /// Notes the unit that a blast of the shot at that point would hurt, with the damage.
    void pvpskill_Hurtattackobj(SkillFighter* shot, engine::Point point);
    void addSkillobj(SkillFighter* shot);
    void Bzskill_Pos() {}

    // Moves, states and presence (PvpBroadcasts.cpp). A message about a unit that is not on the map is ignored.

    void pvp_sendMoveData(int x, int y, int facing);
    /// Takes a PvpStatus.
    void pvp_1v1_send_state(int status);

    void pvp_1v1_CallBattleMove(Message* message);
    void pvp_1v1_Broadcast_Status(Message* message);
    void pvp_1v1_addHp(Message* message);
    void pvp_1v1_chat_status(Message* message);
    void pvp_1v1_flow(Message* message);
    void pvp_1v1_broadcast_pvp_status(Message* message);
    /// A player has gone offline.
    void pvp_1v1_status_flagObj(Message* message);
    void pvp_1v1_setHomeowners(Message* message);
    void pvp_1v1_ai_behahaveObj(Message* message);
    /// No unit of a match has an AI whose plans could be dropped.
    void clear_all_pvpobj_ai_action() {}

    // Tools (PvpTools.cpp). They take effect with the server's echo, for the sender too.

    void pvp_1v1_send_useTool(int itemId);
    void pvp_1v1_useTool(Message* message);
    void pvp_1v1_useSkillTool(Message* message);
    void pvp_1v1_useTorpedo_tools(Message* message);
    /// Uses a consumable from the bag at once, without waiting for the server.
    bool pvp_UseDrugs(int itemId);

private:
    enum Camp : int { kDefenders = 0, kChallengers = 1 };

    /// What holds for one turn.
    struct Turn {
        int nextAttackerId = 0;
        ItemEffect tool = ItemEffect::None;
        /// Of a tool that fires several.
        int shotsLeft = 0;
        std::vector<int> toolTargets;
        /// The attacker, if it went offline during this turn.
        int droppedAttackerId = 0;
        /// Its unit id is 0 until another player has fired.
        __pvp_1v1_attackInfo__ replayedShot;
    };

    /// The water current that the server has announced.
    struct PendingCurrent {
        int kind = 0;
        int strength = 0;
        int mode = 0;

        bool waitsForTurn() const { return mode <= 1; }
    };

    static CFighter* unitOf(int id);
    static bool isPlayersRecord(const __battleFighterInfo__& record);
    int campSize(Camp camp) const;
    int campIcon(Camp camp, int index) const;
    int campPower(Camp camp) const;
    int combatPowerOf(int id) const;

    void forgetUnits();
    void chooseMap(int copyId);
    void readMatchUnits(Message& message);
    void joinRoom(Message& message, const char* scriptFunction);
    void createDuelOpponent(const __monster_AI__& ai, int shownLife);
    void faceOpponent(CFighter& unit) const;

    void pvp_1v1_init();
    void getPvPupdate() { pvpBattlestepManagement(PvpStep::TurnBanner); }
    void showPvPHuiheNode();
    void endpvpshowHeroBattleNode(engine::Node* banner);
    void catchUpWith(int unitId);
    void pvp_battleStart();
    void showTurnControls(bool ownTurn);
    bool standsInForAttacker() const;
    void pvp_OfflineHuiheEnd();
    void pvp_1v1_updateBomAttackNextBattleObj();
    void showPvPplaypos();
    /// Shows a unit for a moment, and then the attacker again.
    void glanceAt(const CFighter* unit);

    void pvpgameOver();
    void pvpgameTvictory();
    bool showResult(int pose);
    void pvp_openAchievementWnd();
    void pvpopenOver_AchievementWnd();
    void Winpvp_ByplayTimeout();

    void UsePvPAttackItem();
    void UsePvPAttackSkill() { PvPAttackE_S_skill(); }
    void PvPAttackE_S_skill();

    void pvp_update_broadcast_Status(int unitId, int value);
    void pvp_battle_update_broadcast_Status();
    void pvp_initHuihe();

    void pvp_battleplay_UseTool(int unitId, int itemId);
    void pvp_battleplay_UseSkillTool(int unitId, int itemId);
    void noteTool(ItemEffect effect);
    void pvp_useItemSkill(const __item_info& item, CFighter& unit);
    void showPvPAllyang(CFighter& caster, int skillId);

    stprepareInfo m_preparation;

    __mapTemp__ m_mapTemplate;
    __mapDatainfo__ m_mapData;
    /// In the server's order.
    std::vector<__battleFighterInfo__> m_records;
    /// By unit id, for every unit of a fleet attack.
    std::map<int, __monster_AI__> m_fleetAi;
    __battleFighterInfo__ m_opponent;
    int m_ownCombatPower = 0;
    int m_winnerId = 0;
    int m_loserId = 0;

    int m_roomId = 0;
    __RoomPlayInfo__ m_room;
    /// What matchmaking last said of the rival, for scripts that do not read it themselves.
    int m_matchedRivalId = 0;
    KXString m_matchedRivalName;

    bool m_active = false;
    int m_localUnitId = 0;
    int m_attackerId = 0;
    int m_storedStep = PvpStep::None;
    Turn m_turn;
    PendingCurrent m_pendingCurrent;
    std::vector<__Broadcast_PvP_Status__> m_pendingStatuses;
    /// These wait for the start of the next turn.
    std::vector<__Broadcast_PvP_Status__> m_queuedStatuses;

    __pvp_1v1_attackInfo__ m_ownShot;
    engine::Ref<SkillFighter> m_ownTorpedo;
    std::vector<__hurtInfo__> m_ownDamage;
    std::vector<__hurtInfo__> m_reportedHits;
    std::vector<__hurtInfo__> m_reportedBlasts;
};
