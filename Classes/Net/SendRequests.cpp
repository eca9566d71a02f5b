/*
 * Turns game actions into messages for the default connection. A method picks a message id and the
 * values to send, then uses post(), which only sends, or request(), which also shows the busy
 * indicator. The order in which values are written is what the receiver sees, and it often differs
 * from the parameter order, while unnamed parameters are not sent at all. Scripts can build a
 * message step by step instead: LuaWSData_Create() starts m_scriptMessage, the write calls extend
 * it, and LuaWSDataSendMsg() sends and clears it.
 */
#include "Net/GameNetSend.h"

#include "Data/Hero.h"
#include "Engine/Core/Log.h"
#include "Engine/Script/Lua.h"
#include "Net/Presentation.h"
#include "Net/WSDataTransThread.h"

using enum MessageId;

namespace {

/// The value of MessageId::LeaveBattle.
enum class Leaving { Battle = 1, Preparation = 2 };

int playerId()
{
    return Hero::getSingleton()->getID();
}

} // namespace

// Takes the message by value because SendMsg() writes the length prefix into it. The result of
// SendMsg() is not passed on, so callers cannot tell from here whether the message went out.
void GameNetSend::post(WSTransData message)
{
    WSDataTransThread::DefaultThread()->SendMsg(&message);
}

void GameNetSend::request(WSTransData message)
{
    post(std::move(message));
    presentation::showBusy();
}

// Sends nothing; it calls a global Lua function instead.
void GameNetSend::send_getPlay_prepare()
{
    engine::lua::callGlobal("openPrepareforwarNodeWnd");
}

void GameNetSend::send_setPlay_prepare(int a, int b, int c)
{
    request(SetPreparation, a, b, c);
}

void GameNetSend::send_change_prepareItem(int tool1, int tool2, int tool3)
{
    request(ChangeTools, tool1, tool2, tool3);
}

void GameNetSend::send_Uninstall_prepareItem(int slot)
{
    request(UninstallPreparation, slot);
}

void GameNetSend::send_update_Uninstall_prepareItem()
{
    request(RefreshPreparation);
}

// The kind goes first: the arguments 7, 9, 1 are sent as 1, 7, 9.
void GameNetSend::send_prepareSubToBomb_Force(int submarineId, int bombId, int kind)
{
    request(CombatPower, kind, submarineId, bombId);
}

void GameNetSend::send_CopyList(int a, int b)
{
    request(DungeonList, a, b);
}

void GameNetSend::send_CopyReward(int dungeonId)
{
    request(DungeonReward, dungeonId);
}

void GameNetSend::send_entercopy(int dungeonId)
{
    request(EnterDungeon, dungeonId);
}

void GameNetSend::send_winCopy(int, int pickups, int life, int shotsUsed)
{
    request(WinDungeon, pickups, life, shotsUsed);
}

void GameNetSend::send_useItem(int itemTypeId)
{
    post(UseItem, itemTypeId);
}

// Sends nothing while Hero has no info record.
void GameNetSend::send_guide_over()
{
    if (const __SRV_USER_INFO__* player = Hero::getSingleton()->getHeroInfo())
        post(FleetAttack, player->guide);
}

void GameNetSend::send_ProfitbattleData(int money, int, const std::vector<__sendboxData__>& boxes)
{
    // The number of boxes precedes them, so the count must match the triples written below. Two
    // boxes give the money, 2 and then six values.
    WSTransData message(ProfitEarnings, money, boxes.size());
    for (const __sendboxData__& box : boxes)
        message.write(box.round, box.boxId, box.count);
    request(message);
}

void GameNetSend::send_task_open(int, int kind, int taskId)
{
    request(TaskList, kind, taskId);
}

// Only the third argument is sent, as in send_strengthen_yul().
void GameNetSend::send_strengthen(int, int, int id, int)
{
    request(Strengthen, id);
}

void GameNetSend::send_strengthen_yul(int, int, int id, int)
{
    request(StrengthenTorpedo, id);
}

void GameNetSend::send_strengthen_add(int id)
{
    request(StrengthenAdd, id);
}

void GameNetSend::send_strengthen_save(int a, int b, int c, int d)
{
    request(StrengthenSave, a, b, c, d);
}

void GameNetSend::send_strengthen_refesh(int id)
{
    request(StrengthenRefresh, id);
}

void GameNetSend::send_get_Bombinfo(int, int)
{
    request(SubmarinePrices);
}

void GameNetSend::send_buy_Bombinfo(int a, int b)
{
    request(BuyBomb, a, b);
}

void GameNetSend::send_get_yuleiinfo()
{
    request(TorpedoPrices);
}

void GameNetSend::send_buy_yulei(int, int typeId)
{
    request(BuyTorpedo, typeId);
}

void GameNetSend::send_dastmodepvp()
{
    request(FleetAttack, playerId());
}

// The message has two shapes: step and player id, with the mode added for the Create step alone.
void GameNetSend::send_createRoompvp(int step, int mode)
{
    WSTransData message(PvpRoom, step, playerId());
    if (static_cast<PvpRoomStep>(step) == PvpRoomStep::Create)
        message.write(mode);
    request(message);
}

void GameNetSend::send_getRoomPlayInfo(int roomId)
{
    post(PvpRoom, PvpRoomStep::Players, playerId(), roomId);
}

void GameNetSend::send_colseRoom(int roomId)
{
    post(PvpRoom, PvpRoomStep::Close, playerId(), roomId);
}

// The detail is sent only when the state is 1, so a message with any other state is one value
// shorter.
void GameNetSend::send_Prepare(int step, int state, int detail)
{
    WSTransData message(PvpAttack, step, playerId(), state);
    if (state == 1)
        message.write(detail);
    post(message);
}

void GameNetSend::send_pvp_1v1_match()
{
    request(PvpMatch, PvpMatchStep::Search, playerId());
}

void GameNetSend::send_pvp_1v1_roominfo()
{
    post(PvpMatch, PvpMatchStep::RoomInfo, playerId());
}

void GameNetSend::send_pvp_1v1_ready()
{
    request(PvpMatch, PvpMatchStep::Ready, playerId());
}

void GameNetSend::send_pvp_1v1_end()
{
    post(PvpMatch, PvpMatchStep::End, playerId());
}

// Shares its message id with send_pvp_exit(); the value alone, 2 here and 1 there, tells the two
// apart.
void GameNetSend::send_pvp_exitPrepare()
{
    request(LeaveBattle, Leaving::Preparation);
}

void GameNetSend::send_pvp_exit()
{
    request(LeaveBattle, Leaving::Battle);
}

void GameNetSend::send_pvpData(const engine::Point& position, int shotKind, int, int height1, int height2, int height3,
                               int power, int, int, int, int skillId, int itemId)
{
    // The heights and power come first and the shot kind last. The item id precedes the skill id,
    // the reverse of the parameters, so swapping either pair alone would send each id in the
    // other's place.
    post(PvpShot, height1, height2, height3, power, itemId, skillId, position.x, position.y, shotKind);
}

void GameNetSend::send_pvp_hurtdata(const std::vector<__hurtInfo__>& hits)
{
    engine::log("send---hurt---");
    // With no hits the message still goes out, carrying a count of 0.
    WSTransData message(PvpDamage, hits.size());
    for (const __hurtInfo__& hit : hits)
        message.write(hit.unitId, hit.damage, hit.flag);
    post(message);
}

// Unlike send_pvp_hurtdata(), this sends neither a count nor the hit's flag.
void GameNetSend::send_pvp_ct_hurtdata(const __hurtInfo__& hit)
{
    post(PvpAreaDamage, hit.unitId, hit.damage);
}

void GameNetSend::send_pvp_Move(int x, int y, int facing)
{
    post(PvpMove, x, y, facing);
}

void GameNetSend::send_pvp_state(int status)
{
    post(PvpUnitStatus, status);
}

void GameNetSend::send_pvp_usetool(int itemTypeId, const std::vector<int>& targetIds)
{
    post(PvpUseTool, itemTypeId, targetIds.size(), targetIds);
}

void GameNetSend::send_pvp_useTorpedoItem(int itemTypeId)
{
    post(PvpTorpedoItem, itemTypeId);
}

void GameNetSend::send_pvp_Exskill(int skillId)
{
    post(PvpSkillTool, skillId);
}

void GameNetSend::send_pvpchat(int phrase)
{
    post(PvpChat, phrase);
}

void GameNetSend::sendPvPAttackEnd()
{
    request(PvpAttackEnd);
}

// Uses post() so that the busy indicator can depend on the outcome: it appears only when `won` is
// not 0. The number of shots used comes from Hero, not from the caller.
void GameNetSend::send_pvpReward(int won, const KXString& opponentName)
{
    post(PvpReward, won, Hero::getSingleton()->getShotsUsed(), opponentName);
    if (won != 0)
        presentation::showBusy();
}

// The caller chooses the message id as a plain number, and no values follow it.
void GameNetSend::send_heart_beat(int id)
{
    post(static_cast<MessageId>(id));
}

void GameNetSend::LuaWSData_Create(unsigned short id)
{
    // Replaces a script message that was begun but not sent, so its values are lost.
    m_scriptMessage.emplace(id);
}

void GameNetSend::LuaWSDataWriteByte(unsigned char value)
{
    // Without a message begun by LuaWSData_Create() the write is ignored, as in the other write
    // methods.
    if (m_scriptMessage)
        m_scriptMessage->WriteByte(value);
}

void GameNetSend::LuaWSDataWriteShort(unsigned short value)
{
    if (m_scriptMessage)
        m_scriptMessage->WriteShort(value);
}

void GameNetSend::LuaWSDataWriteInt(int value)
{
    if (m_scriptMessage)
        m_scriptMessage->WriteInt(value);
}

void GameNetSend::LuaWSDataWriteString(const std::string& text)
{
    if (m_scriptMessage)
        m_scriptMessage->WriteString(text);
}

void GameNetSend::LuaWSDataSendMsg()
{
    // The exchange empties m_scriptMessage, so a second call without a new LuaWSData_Create()
    // sends nothing, and later writes are ignored.
    if (m_scriptMessage)
        request(*std::exchange(m_scriptMessage, std::nullopt));
}
