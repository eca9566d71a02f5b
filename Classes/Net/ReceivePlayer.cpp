/*
 * Applies the server's messages about the player's values, tasks, strengthening and prices, and
 * tells the scripts. Lists are not kept: each entry overwrites one member, m_taskAward or m_price,
 * and a script function is called at once. A script must therefore take an entry's values during
 * that call, before the next entry replaces them.
 */
#include "Net/GameNetReceive.h"

#include "Data/Hero.h"
#include "Net/GameNetSend.h"
#include "Net/Presentation.h"

using namespace engine;

namespace {

// Refused and Outdated end the handling and ask for the current tasks. Listed may bring three more
// values, and Finished asks for the tasks after the scripts have been told.
enum TaskStatus { Refused = -1, Finished = 1, Listed = 3, Outdated = 4 };
/// A list of this kind has only the first of the four task values.
constexpr int kShortTaskKind = 2;
constexpr int kCurrentTasksKind = 3;

constexpr int kSucceeded = 1;

void requestCurrentTasks()
{
    GameNetSend::getInstance()->send_task_open(0, kCurrentTasksKind, 0);
}

/// False for a field that the player record does not have.
bool storeField(__SRV_USER_INFO__& player, PlayerField field, int value)
{
    // The field number comes from the server and may be outside the enum. It then matches no case,
    // and the record stays unchanged.
    switch (field) {
    case PlayerField::Money:
        player.dwMoney = value;
        return true;
    case PlayerField::Diamonds:
        player.dwEMoney = value;
        return true;
    case PlayerField::Level:
        player.ucLevel = value;
        return true;
    case PlayerField::Experience:
        player.dwExp = value;
        return true;
    case PlayerField::GodExperience:
        player.dwGodExp = value;
        return true;
    case PlayerField::WorldMap:
        player.worldMap = value;
        return true;
    case PlayerField::VipLevel:
        player.ucVipLevel = value;
        return true;
    }
    return false;
}

} // namespace

bool GameNetReceive::handlePlayer(MessageId id)
{
    switch (id) {
    case MessageId::PlayerValue:
        onPlayerValue();
        return true;
    case MessageId::TaskList:
        onTaskList();
        return true;
    case MessageId::StrengthenTorpedo:
        // Any other result is dropped without telling the scripts.
        if (m_message.ReadInt() == kSucceeded)
            lua::callGlobal("newstreng_zq_info");
        return true;
    case MessageId::Strengthen:
        m_message.read(m_strengthening.defense, m_strengthening.x_distance, m_strengthening.y_distance,
                       m_strengthening.owe_time);
        lua::callGlobal("newstreng_zq_info");
        return true;
    case MessageId::StrengthenAdd:
        // One number goes into both members, so that they agree when the script is called.
        m_strengthenCount = m_strengthening.owe_time = m_message.ReadInt();
        lua::callGlobal("set_now_count");
        return true;
    case MessageId::SubmarinePrices:
        onPriceList(true, "open_yulei_streng");
        return true;
    case MessageId::TorpedoPrices:
        onPriceList(false, "change_getui_zq");
        return true;
    case MessageId::BuyTorpedo:
        // Only a success is followed by a count and prices. They come without money, and without
        // the script calls that onPriceList makes before and after its list.
        if (m_message.ReadInt() == kSucceeded)
            readPrices(m_message.ReadInt(), false);
        else
            lua::callGlobal("send_getprize_yulei");
        return true;
    default:
        return false;
    }
}

void GameNetReceive::onPlayerValue()
{
    PlayerField field{};
    int value = 0;
    m_message.read(field, value);

    // The scripts hear of these two while the record still holds the old value.
    if (field == PlayerField::Level) {
        // Must come before storeField, which overwrites the level.
        Hero::getSingleton()->up_Levalunlock(value);
    } else if (field == PlayerField::WorldMap) {
        // Going from map 3 to map 4, the script finds 4 as the number and 3 as the second number.
        // Storing the value first would make both 4.
        presentation::passNumber(value);
        presentation::passSecondNumber(Hero::getSingleton()->getWorldMap());
        lua::callGlobal("WorldMap_update");
    }

    // Takes the value when Hero has no player record yet. The value is then lost, but storeField
    // still reports whether the field is known.
    __SRV_USER_INFO__ nobody;
    __SRV_USER_INFO__* player = Hero::getSingleton()->getHeroInfo();
    // storeField has to stand first, so that a new world map is stored as well. The map is left
    // out of the update only because its own script function has already run.
    if (storeField(player ? *player : nobody, field, value) && field != PlayerField::WorldMap)
        lua::callGlobal("updateGameScreen");
}

void GameNetReceive::onTaskList()
{
    TSAK_SHUAXIN task;
    const int status = task.pbyte = m_message.ReadInt();
    // Nothing more is read from such a message, and m_task keeps the previous task.
    if (status == Refused || status == Outdated)
        return requestCurrentTasks();

    m_message.read(task.yes_no, task.quest_id);
    // Status 3 with kind 1 has three more values here, while status 3 with kind 2, or status 1,
    // goes straight on to the award count. Reading them in the wrong case would take a task value
    // for the count.
    if (status == Listed && task.yes_no != kShortTaskKind)
        m_message.read(task.flag, task.param_01, task.param_02);
    m_message.forEachEntry(m_message.ReadInt(), [&] {
        m_message.read(m_taskAward.itemtype_id, m_taskAward.drop_num, m_taskAward.awardtype);
        // Counts the awards as they are read, so the finished task carries their number.
        ++task.award_num;
        lua::callGlobal("task_get_award");
    });

    // Set only after the awards. During task_get_award m_task is still the previous task, and from
    // task_get_info on it is the new one.
    m_task = task;
    lua::callGlobal("task_get_info");
    lua::callGlobal("task_init");
    if (status == Finished) {
        requestCurrentTasks();
        lua::callGlobal("task_del_table");
    }
}

// Gives the scripts a call before the list, one for each price and `whenDone` at the end.
void GameNetReceive::onPriceList(bool withMoney, const char* whenDone)
{
    const int count = m_message.ReadInt();
    lua::callGlobal("del_enter_info");
    readPrices(count, withMoney);
    lua::callGlobal(whenDone);
}

void GameNetReceive::readPrices(int count, bool withMoney)
{
    m_message.forEachEntry(count, [&] {
        m_message.read(m_price.type_id, m_price.sub_prize);
        // With money an entry has three numbers, otherwise two. In the shorter form sub_Money
        // keeps what an earlier list left in it, so scripts should not rely on it there.
        if (withMoney)
            m_message.read(m_price.sub_Money);
        lua::callGlobal("newstreng_inter_info");
    });
}
