/*
 * Keeps the bag in step with the server and answers searches in it. Reports arrive over two
 * channels, WSTransData messages and KXDataTransStream commands, and both become an ItemReport,
 * then an item, then a bag entry. The bag owns its items, while m_selection holds bare pointers to
 * some of them, so removal has to go through removeItem or clear both lists. Item types and item
 * classes are separate numbers: ranges of them decide slots, uses and which script flags are
 * raised.
 */
#include "Data/ItemProcessor.h"

#include "App/Support/ResourceNames.h"
#include "App/Support/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Script/Lua.h"
#include "KX/KXMessageCenter.h"
#include "Net/CommandId.h"
#include "Net/Presentation.h"
#include "Net/WSTransData.h"

#include <algorithm>
#include <span>

using namespace engine;

namespace {

// Both ends belong to the range.
struct IdRange {
    unsigned first;
    unsigned last;

    constexpr bool contains(unsigned id) const { return id >= first && id <= last; }
};

struct IdClass {
    IdRange ids;
    int value;
};

constexpr IdRange kTorpedoItems{150000, 199999};
constexpr IdRange kBagGoods{20000, 59999};
constexpr IdRange kMaterials{40000, 49999};

// The answer for an item that isn't in the bag, or whose class is in none of the ranges below.
constexpr int kNoSlot = 200;
/// By item class.
constexpr IdClass kSlots[] = {
    {{1000000, 1999999}, 102}, {{2000000, 2999999}, 103}, {{1000, 1999}, 100},
    {{30000, 39999}, 104},     {{40000, 49999}, 105},     {{50000, 59999}, 106},
};
/// By item type.
constexpr IdClass kUses[] = {
    {{100000000, 1799999999}, 1},  {{1800000000, 1899000009}, 3},  {{3000410101, 3000410199}, 4},
    {{3100410101, 3101410084}, 5}, {{3461000000, 3461999999}, 7},  {{3903000001, 3903000001}, 8},
    {{3402000001, 3402000056}, 9}, {{3450000000, 3450009999}, 10}, {{3401000000, 3401009999}, 10},
};

int classify(std::span<const IdClass> classes, unsigned id, int otherwise)
{
    // The first range that holds the id decides.
    const auto found = std::ranges::find_if(classes, [id](const IdClass& entry) { return entry.ids.contains(id); });
    return found != classes.end() ? found->value : otherwise;
}

int slotOf(const Item* item)
{
    return item ? classify(kSlots, item->getIdType(), kNoSlot) : kNoSlot;
}

/// An item as both channels report it.
struct ItemReport {
    int instanceId = 0;
    int typeId = 0;
    int amount = 0;
    int position = 0;

    static ItemReport from(WSTransData& message)
    {
        // The braces guarantee that the reads run from left to right, which must match the order
        // in the message. Parentheses would not promise that.
        return {message.ReadInt(), message.ReadInt(), message.ReadInt(), message.ReadInt()};
    }

    __item_info toItem() const
    {
        // The type supplies the general data; only what belongs to this one item is then filled in
        // from the report.
        __item_info item = ItemProcessor::getSkillItem(typeId);
        item.realid = instanceId;
        item.usAmount = static_cast<std::uint16_t>(amount);
        item.pos = position;
        return item;
    }
};

/// The kind of CommandId::ItemInfo that carries no item.
constexpr int kEndOfItems = 11;
constexpr int kDropAction = 3;

/// The actions of CommandId::ItemAction that scripts handle.
struct ScriptedAction {
    std::vector<int> codes;
    const char* function;
    // When false, the function is called with neither the stream nor the action code.
    bool passesStream;
};

const ScriptedAction kScriptedActions[] = {
    {{42, 43}, "G_TarotLockForCpp", true},
    {{58, 195}, "TarotRoleUpdateByC", false},
    {{166, 188, 189, 190, 194, 196, 197, 198, 199, 200}, "TarotNode_recieveTarotInfo", true},
    {{202}, "G_upEquiptPlugGemData_ForCpp", true},
};

} // namespace

ItemProcessor::ItemProcessor()
{
    KXMessageCenter::getSingleton()->registCommand(CommandId::ItemInfo, this, &ItemProcessor::processItemInfo);
    KXMessageCenter::getSingleton()->registCommand(CommandId::ItemAction, this, &ItemProcessor::processItem);
}

ItemProcessor::~ItemProcessor()
{
    // existingSingleton can return null, so an already vanished message center is tolerated here.
    // If it is still there, it must not keep callbacks to this object.
    if (KXMessageCenter* center = KXMessageCenter::existingSingleton())
        center->unregistCommandForTarget(this);
}

template <class Test> Item* ItemProcessor::findItem(Test test) const
{
    const auto found = std::ranges::find_if(m_bag, [&](const auto& item) { return test(*item); });
    return found != m_bag.end() ? found->get() : nullptr;
}

void ItemProcessor::removeItem(const Item* item)
{
    // The selection goes first: erasing the bag entry frees the item and would leave a dangling
    // pointer. A null item matches nothing, so callers may pass a failed search straight in.
    std::erase(m_selection, item);
    std::erase_if(m_bag, [item](const auto& entry) { return entry.get() == item; });
}

void ItemProcessor::addItem(const __item_info& info)
{
    // Copied before the removal, since `info` may belong to the very item that is about to be
    // freed.
    auto added = std::make_unique<Item>(info);
    // An item with the same realid is replaced, not doubled. The new one goes to the end, so the
    // indexes used by luaGetItem can shift.
    removeItem(findItem([&](const Item& item) { return item.realid == info.realid; }));
    m_bag.push_back(std::move(added));
}

void ItemProcessor::deleteItem(unsigned typeId)
{
    removeItem(findItem([=](const Item& item) { return item.getID() == typeId; }));
}

int ItemProcessor::useitems(int typeId)
{
    Item* item = getItem(typeId);
    if (!item)
        return -1;
    // Returns what is left: 3 becomes 2 and returns 2, while the last one is removed and returns
    // 0. An item not in the bag gives -1.
    if (item->usAmount > 1)
        return --item->usAmount;
    removeItem(item);
    return 0;
}

Item* ItemProcessor::getItem(unsigned typeId) const
{
    // Type 0 never matches, even if an item in the bag has that id.
    return findItem([=](const Item& item) { return typeId != 0 && item.getID() == typeId; });
}

Item* ItemProcessor::getItemByTypeID(unsigned itemClass) const
{
    return findItem([=](const Item& item) { return item.getIdType() == itemClass; });
}

Item* ItemProcessor::getItemByPlace(int place) const
{
    // A place counts only together with ucPosition 0; items at other positions may have the same
    // place number.
    return findItem([=](const Item& item) { return item.usPlace == place && item.ucPosition == 0; });
}

Item* ItemProcessor::getItemByPosition(int position) const
{
    return findItem([=](const Item& item) { return item.ucPosition == position; });
}

Item* ItemProcessor::luaGetItem(int index) const
{
    return static_cast<std::size_t>(index) < m_bag.size() ? m_bag[index].get() : nullptr;
}

std::vector<__item_info> ItemProcessor::getTorpedoItem() const
{
    std::vector<__item_info> torpedoes;
    for (const auto& item : m_bag) {
        if (kTorpedoItems.contains(item->getID()))
            torpedoes.push_back(*item);
    }
    return torpedoes;
}

int ItemProcessor::getTempItemByTypeID(unsigned itemClass)
{
    // Each call replaces the previous selection, which getTempItemTypeObj then reads by index.
    // Items removed later drop out of it, so the returned count can become too high.
    m_selection.clear();
    for (const auto& item : m_bag) {
        if (item->getIdType() == itemClass)
            m_selection.push_back(item.get());
    }
    return static_cast<int>(m_selection.size());
}

Item* ItemProcessor::getTempItemTypeObj(int index) const
{
    return static_cast<std::size_t>(index) < m_selection.size() ? m_selection[index] : nullptr;
}

int ItemProcessor::getItemPostionType(int typeId) const
{
    return slotOf(getItem(typeId));
}

int ItemProcessor::getItemPostionTypeByTypeID(int itemClass) const
{
    return slotOf(getItemByTypeID(itemClass));
}

int ItemProcessor::changeItemTypeToItemUsedType(unsigned typeId)
{
    return classify(kUses, typeId, 0);
}

KXString ItemProcessor::getItemImagePath(int typeId, Rect& rect)
{
    rect = {0, 0, 32, 32};
    const std::string icon = optionalResourcePath(getImgIconPagth(typeId, true).str());
    // An icon that can't be found is replaced by the placeholder image.
    return icon.empty() ? resourcePath("img/ItemTemp.png") : icon;
}

void ItemProcessor::itemDataMessage(Message* message)
{
    // This message carries the whole bag, so the old contents go, with the pointers dropped before
    // the items they point to.
    m_selection.clear();
    m_bag.clear();
    message->forEachEntry(message->ReadInt(), [&] { addItem(ItemReport::from(*message).toItem()); });
}

void ItemProcessor::UpdateAllItem(Message* message)
{
    const ItemReport report = ItemReport::from(*message);
    engine::log("UpdateAllItem===id:%d  ----usAmount:%d", report.instanceId, report.amount);
    // An amount below 1 means that the item is used up. It is then found by its type, not by its
    // instance id.
    if (report.amount < 1)
        return deleteItem(report.typeId);

    addItem(report.toItem());
    if (kTorpedoItems.contains(report.typeId) || kBagGoods.contains(report.typeId))
        lua::callGlobal("RedDotManage_setBagFlag");
    if (kMaterials.contains(report.typeId))
        lua::callGlobal("RedDotManage_setComposeFlag");
}

void ItemProcessor::processItemInfo(KXDataTransStream* stream)
{
    presentation::closeBusy();
    // The kind comes before the item's fields, and this kind has none to read.
    if (stream->readByte() == kEndOfItems)
        return;
    const ItemReport report{stream->readInt(), stream->readInt(), stream->readInt(), stream->readInt()};
    // Checked before the bag is touched, so a stream that ends early changes nothing.
    if (stream->hasFailed())
        return;
    // addItem replaces only an equal instance id. This also removes the first item of the same
    // type under another id.
    deleteItem(report.typeId);
    addItem(report.toItem());
}

void ItemProcessor::processItem(KXDataTransStream* stream)
{
    presentation::closeBusy();
    const int code = stream->readShort();
    if (code == kDropAction)
        return onMsgDropItem(*stream);

    for (const ScriptedAction& action : kScriptedActions) {
        if (std::ranges::count(action.codes, code) == 0)
            continue;
        if (action.passesStream) {
            // Stream and code must be handed over before the call, as the script function picks
            // them up from there.
            presentation::passObject(stream);
            presentation::passNumber(code);
        }
        lua::callGlobal(action.function);
    }
}

void ItemProcessor::onMsgDropItem(KXDataTransStream& stream)
{
    // The stream names the item type, and the first item of that type goes.
    deleteItem(stream.readInt());
}
