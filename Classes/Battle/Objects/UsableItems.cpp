/*
 * Creates, moves and uses up the map items that take effect when a shot reaches them. An item is
 * built from a table row kept in m_itemData, whose moveKind then decides how updateUseMapitem
 * moves it: by one rise per call, by one rise and fall, or by an endless bobbing whose queued
 * calls restart each other. Use_MapUseItem spends the item once, applies its effect to the shot or
 * its shooter, and schedules the node's end after a short farewell.
 */
#include "Battle/Objects/MapobjFighter.h"

#include "App/Support/Audio.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "KX/KXMainScene.h"
#include "UI/Widgets/KXLabel.h"

#include <utility>

using namespace engine;

namespace {

using ItemData = __USEMapItem_Data__;

constexpr float kPauseAtTop = 0.01f;
constexpr float kFarewellSeconds = 1;
constexpr int kNameTag = 14000;
constexpr int kFlashAnimation = 203501;

ItemData getUseMapItemFileData(int key, int itemTypeId)
{
    ItemData data;
    if (const TableRow row = TableParser::getSingleton()->row(key, TableId::SpecialObjects)) {
        row.read(0, data.row, data.moveKind, data.cellX, data.cellY, data.oneShot, data.fall, data.rise, data.repeats,
                 data.riseMs, data.fallMs, data.extra, data.armatureFile, data.animationName);
        data.itemTypeId = itemTypeId;
    }
    return data;
}

void applyItem(const __item_info& item, SkillFighter& shot, CFighter& shooter)
{
    const auto effect = static_cast<ItemEffect>(item.idType);
    const auto announce = [&](CFighter& unit, const char* key) { unit.itemIconAction(item.uIcon, languageText(key)); };

    // Blasts, burning, piercing and the budget change the shot itself, while healing, damage and
    // the shield go to the unit that fired it. Other types do nothing here, though the item is
    // still spent.
    switch (effect) {
    case ItemEffect::DoubleBlast:
    case ItemEffect::TripleBlast:
        announce(shot, "str21055");
        return shot.setSkillLook_action(effect);
    case ItemEffect::Heal:
        // A heal of zero or less is dropped, so this path cannot take life away.
        if (item.data1 > 0)
            shooter.addlife(item.data1);
        return;
    case ItemEffect::DamageBoost:
        announce(shooter, "str6015");
        return shooter.setDamageMultiplier(item.data1);
    case ItemEffect::Shield:
        announce(shooter, "str6017");
        return shooter.setHuduen(effect, 0);
    case ItemEffect::CurrentBudget:
        return shot.setCurrentBudget(item.data1);
    case ItemEffect::Burn:
        announce(shot, "str6100");
        return shot.setSkillCombustion_bomb_action(effect, 0, 0, 0, 0);
    case ItemEffect::Pierce:
        announce(shot, "str6101");
        return shot.setSkillCombustion_bomb_action(effect, item.data1, 0, 0, 0);
    default:
        return;
    }
}

} // namespace

MapobjFighter* MapobjFighter::createUseMapItem(int row, int itemTypeId)
{
    return createWith(&MapobjFighter::initUseMapItemObj, row, itemTypeId);
}

bool MapobjFighter::initUseMapItemObj(int row, int itemTypeId)
{
    // A row that the table lacks leaves the record at its defaults, row 0 included.
    m_itemData = getUseMapItemFileData(row, itemTypeId);
    // The row test comes first, so a record without a row is turned down before the object is set
    // up on the map.
    if (m_itemData.row < 1 || !initOnMap(UnitType::MapItem))
        return false;
    const Size tile = getMainScene()->getCellSize();
    // The table counts in cells and the map in points: cell 3 with tiles 40 wide gives x 120.
    setPosition(Point(m_itemData.cellX * tile.width, m_itemData.cellY * tile.height));
    showSkeleton(m_itemData.armatureFile, m_itemData.animationName);
    m_movesEachTurn = true;
    return true;
}

void MapobjFighter::updateUseMapitem()
{
    if (m_movesEachTurn)
        mapUseItemUpdate();
}

void MapobjFighter::mapUseItemUpdate()
{
    switch (m_itemData.moveKind) {
    case ItemData::Rising:
        queueRise();
        // The count is tested before it drops, so repeats of 2 gives three rises: the calls see 2,
        // 1 and 0, and the last one queues the removal behind its own rise.
        if (m_itemData.repeats-- < 1)
            queueCall(&MapobjFighter::mapUseItemmoveDownCall);
        break;
    case ItemData::Bobbing:
    case ItemData::AnimatedBobbing:
        // A bobbing item keeps itself going through its queued calls, so later updates must stay
        // out, or each would add another chain of moves to the queue.
        m_movesEachTurn = false;
        [[fallthrough]];
    case ItemData::RiseAndFall:
        mapUseItemmoveCall2();
        break;
    default:
        break;
    }
}

void MapobjFighter::queueRise()
{
    // The target is worked out when the move is queued, from where the item stands then. The rise
    // is taken off y in points, whereas the fall is counted in cells.
    queueMove(toSeconds(m_itemData.riseMs), getPosition() - Point(0, m_itemData.rise));
    queueDelay(kPauseAtTop);
}

void MapobjFighter::mapUseItemmoveCall2()
{
    if (m_itemData.moveKind == ItemData::AnimatedBobbing)
        playWithName(m_itemData.animationName.getData());
    queueRise();
    queueCall(&MapobjFighter::mapUseItemmoveCall3);
}

void MapobjFighter::mapUseItemmoveCall3()
{
    if (m_itemData.moveKind == ItemData::AnimatedBobbing)
        flow_playWithNameaction("_03");
    // Reached through the queue once the rise is over, so getPosition gives the top. A fall of 2
    // with cells 40 high moves the item 80 points.
    const float fall = m_itemData.fall * getMainScene()->getCellSize().height;
    queueMove(toSeconds(m_itemData.fallMs), getPosition() + Point(0, fall));
    // A single rise and fall ends in removal; the bobbing kinds go back to the rise instead, which
    // closes their loop.
    if (m_itemData.moveKind == ItemData::RiseAndFall)
        queueCall(&MapobjFighter::mapUseItemmoveDownCall);
    else
        queueCall(&MapobjFighter::mapUseItemmoveCall2);
}

void MapobjFighter::mapUseItemmoveDownCall()
{
    const bool comesBack = m_itemData.moveKind == ItemData::RiseAndFall;
    BattleMge::getSingleton()->removeUseMapitem(this, comesBack ? 0 : m_itemData.row);
    playEffectMusic("button_01.mp3");
}

void MapobjFighter::Use_MapUseItem(SkillFighter* shot)
{
    if (!shot || !getIsDraw() || m_itemData.itemTypeId <= 0)
        return;
    // Taking the type out and leaving 0 makes the guard above turn away a second shot. It happens
    // before the shooter is looked up, so a shot without one also spends the item.
    const __item_info item = ItemProcessor::getSkillItem(std::exchange(m_itemData.itemTypeId, 0));
    if (CFighter* shooter = shot->shooter()) {
        applyItem(item, *shot, *shooter);
        showItemUsed(item.strName.getData());
    }
}

void MapobjFighter::showItemUsed(const char* name)
{
    // The label's move lasts as long as the timer below, so the name finishes its path just as the
    // item's node is ended.
    hud::run(hud::addLabel(getUINode(), name, 15, {.anchor = hud::kBottom, .tag = kNameTag}),
             {act::moveTo(kFarewellSeconds, {0, 100})});
    playWithName("object_3001_16");
    hud::addFrameAnimation(getUINode(), {.id = kFlashAnimation, .fps = 20, .once = true},
                           {.tag = FighterTag::ItemFlash});
    scheduleOnce(&MapobjFighter::endUseMapItemNode, kFarewellSeconds);
}
