/*
 * Holds the dungeon list and the last battle's rewards for scripts to read by index. Each message
 * replaces the earlier contents, and a new dungeon list then opens its window. Rewards are stored
 * twice, once in full and once with items only, so the same index can mean different entries in
 * the two lists. Getters answer a bad index with a default value.
 */
#include "Data/ItemProcessor.h"

#include "Engine/Script/Lua.h"
#include "Net/Presentation.h"
#include "Net/WSTransData.h"

namespace {

constexpr int kMaxDungeons = 50;
/// A level that marks a dungeon rather than counting its stars.
constexpr int kUnratedLevel = 9;

constexpr std::size_t kMaxRewards = 5;
constexpr int kShownRewards = 3;
constexpr int kItemRewardKind = 0;
enum RewardField { Value = 1, Kind = 2, Amount = 3 };

bool isShown(int index)
{
    return index >= 0 && index < kShownRewards;
}

} // namespace

void ItemProcessor::copyListCallBack(Message* message)
{
    const int cost = message->ReadInt();
    const int count = message->ReadInt();
    // A longer list is not a list that this client can show, so it leaves the last one as it was.
    if (count > kMaxDungeons)
        return;

    m_dungeonListCost = cost;
    m_dungeons.clear();
    message->forEachEntry(count, [&] {
        // The reference is used only within this entry, as adding the next dungeon may move the
        // list in memory.
        Dungeon& dungeon = m_dungeons.emplace_back();
        message->read(dungeon.id, dungeon.level);
        // Order matters: the template found by the dungeon's id supplies the mapKey for the next
        // lookup.
        getcopyListMapData(dungeon.id, dungeon.mapTemplate);
        getMapData(dungeon.mapTemplate.mapKey, dungeon.map);
    });
    presentation::closeBusy();
    engine::lua::callGlobal("CopyGameListWnd");
}

const ItemProcessor::Dungeon* ItemProcessor::getDungeon(int index) const
{
    return static_cast<std::size_t>(index) < m_dungeons.size() ? &m_dungeons[index] : nullptr;
}

const ItemProcessor::Dungeon& ItemProcessor::dungeonAt(int index) const
{
    static const Dungeon none = [] {
        Dungeon dungeon;
        dungeon.level = dungeon.map.id = -1;
        return dungeon;
    }();
    const Dungeon* dungeon = getDungeon(index);
    return dungeon ? *dungeon : none;
}

int ItemProcessor::getAllcopyListMapLevel() const
{
    unsigned stars = 0;
    for (const Dungeon& dungeon : m_dungeons) {
        // Levels 3, 9, 2 and 0 add up to 5, because 9 is a mark and 0 adds nothing.
        if (dungeon.level > 0 && dungeon.level != kUnratedLevel)
            stars += dungeon.level;
    }
    return static_cast<int>(stars);
}

void ItemProcessor::readReward(Message& message)
{
    m_rewards.clear();
    m_rewardItems.clear();
    message.forEachEntry(message.ReadInt(), [&] {
        Reward reward;
        message.read(reward.value, reward.amount, reward.kind);
        // Entries past the fifth are still read, then dropped; otherwise the star count after the
        // list would be read from the wrong place.
        if (m_rewards.size() == kMaxRewards)
            return;
        m_rewards.push_back(reward);
        // With kinds 1, 0, 0 the item list starts at the second reward, so item 0 is reward 1.
        if (reward.kind == kItemRewardKind)
            m_rewardItems.push_back(reward);
    });
    m_rewardStars = message.ReadInt();
}

ItemProcessor::Reward ItemProcessor::entryAt(const std::vector<Reward>& entries, int index)
{
    return static_cast<std::size_t>(index) < entries.size() ? entries[index] : Reward();
}

int ItemProcessor::getcopyRewardTypeinfo(int field, int index) const
{
    // Five rewards may be stored, but only indexes 0 to 2 are answered here.
    if (!isShown(index))
        return 0;
    const Reward reward = entryAt(m_rewards, index);
    switch (field) {
    case Value:
        return reward.value;
    case Kind:
        return reward.kind;
    case Amount:
        return reward.amount;
    default:
        return 0;
    }
}

int ItemProcessor::getCopyRewardTypeData(int kind) const
{
    for (int index = 0; index < kShownRewards; ++index) {
        // The first match is returned; amounts of the same kind are not added up.
        if (const Reward reward = entryAt(m_rewards, index); reward.kind == kind)
            return reward.amount;
    }
    return 0;
}

int ItemProcessor::getcopyRewardIteminfo(int index) const
{
    return isShown(index) ? getCopyReawardItemIndexData(index) : 0;
}

int ItemProcessor::getcopyRewardIteminfoNum(int index) const
{
    return isShown(index) ? getCopyReawardItemIndexNum(index) : 0;
}

int ItemProcessor::getCopyReawardItemIndexData(int index) const
{
    // Unlike getcopyRewardIteminfo, this isn't held to the first three, so items 3 and 4 can be
    // read too.
    return entryAt(m_rewardItems, index).value;
}

int ItemProcessor::getCopyReawardItemIndexNum(int index) const
{
    return entryAt(m_rewardItems, index).amount;
}
