#pragma once

#include "Data/Records.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"

namespace HttpDataTrans {
class WSTransData;
}
class CFighter;

/// What a player reports of its unit to the others in a match.
struct PvpStatus {
    enum : int { Moving = 11, MoveOver = 12, SpFull = 13 };
};

/// Every battle against other players. A match is one that is played in real time, with the turns run from here.
class PVPBattle : public engine::Object, public engine::Singleton<PVPBattle> {
public:
    using Message = HttpDataTrans::WSTransData;

    static constexpr int kToolSlots = 3;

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
    int turnToolEffect() const { return m_turnToolEffect; }

    // The tools taken into the battle, in every mode. Slots count from 1.

    void initPrepareinfo();
    int getPrepareinfo(int slot) const;
    void setPrepareinfo(int slot, int itemId);

    // Set-up

    const __mapTemp__& mapTemplate() const { return m_mapTemplate; }
    const __mapDatainfo__& mapData() const { return m_mapData; }
    bool CreateAttackobj();
    bool createpvp_1v1_Attackobj();
    void addpvp_1v1_objInfo(const __battleFighterInfo__& record);
    int getCampobjid(int id) const;
    KXEngine::KXString getCampobjName(int id) const;
    void setOutcome(int winnerId, int loserId)
    {
        m_winnerId = winnerId;
        m_loserId = loserId;
    }

    // Turns

    void pvpBattlestepManagement(int step);
    CFighter* getpvpBattleobj() const;
    void pvp_1v1_EndAttack(CFighter* unit);
    void pvp_1v1_BomAttackNextBattleObj();
    void setpvpMoveEnd();
    void pvp_playAttackTimeout();
    void colsePvp_1v1Time();

    // What the local player does

    void pvp_ClearData();
    void setBzPosData(engine::Point position, int kind, engine::Point p0, engine::Point p1, engine::Point p2,
                      engine::Point p3, int samples, int powerPercent);
    void pvp_sendMoveData(int x, int y, int facing);
    void pvp_1v1_send_state(int status);
    void pvp_1v1_send_useTool(int itemId);
    void pvp_skillattackC_Hurt(int unitId, int damage);
    void pvp_skillattackHurt(int unitId, int damage, int kind);
    void pvp_sendHurtdata();

    // The damage of a replayed shot: each takes the unit's first entry off its list, and gives 0 without one.

    int get_pvp_ct_battle_hurt(int unitId);
    int getpvp_skillBomHurt(int unitId);

    // Messages

    void getPvPData(Message* message);
    void getNewPvP_Ai_PK_Data(Message* message);
    void pvp_1v1_CallAction(Message* message);
    void pvp_1v1_CallHurt(Message* message);
    void pvp_1v1_CallNextBattleObj(Message* message);
    void pvp_1v1_CallBack(Message* message);
    void pvp_1v1_CallBattleEnd(Message* message);
    void pvp_1v1_CallBattleMove(Message* message);
    void pvp_1v1_CallBattle_ct_hurt(Message* message);
    void pvp_1v1_Broadcast_Status(Message* message);
    void pvp_1v1_useTool(Message* message);
    void pvp_1v1_addHp(Message* message);
    void pvp_1v1_useSkillTool(Message* message);
    void pvp_1v1_flow(Message* message);
    void pvp_1v1_broadcast_pvp_status(Message* message);
    void pvp_1v1_status_flagObj(Message* message);
    void pvp_1v1_ai_behahaveObj(Message* message);
    void pvp_1v1_setHomeowners(Message* message);
    void pvp_1v1_chat_status(Message* message);
    void pvp_1v1_useTorpedo_tools(Message* message);
    void getCreateRoomData(Message* message);
    void getenterRoom(Message* message);
    void getRoomPlayData(Message* message);
    void CallBackPVPAttackEnd();
    void getpvpAttackplayData(Message* message);
    void getpvp_1v1_playData(Message* message);
    void statePvpsendTime();

private:
    /// The water current that the server has announced for the next turn.
    struct PendingCurrent {
        int kind = 0;
        int strength = 0;
        int mode = 0;
    };

    void getPvPupdate();

    bool m_active = false;
    int m_localUnitId = 0;
    int m_attackerId = 0;
    int m_turnToolEffect = 0;
    PendingCurrent m_pendingCurrent;
    int m_winnerId = 0;
    int m_loserId = 0;
    __mapTemp__ m_mapTemplate;
    __mapDatainfo__ m_mapData;
    stprepareInfo m_preparation;
};
