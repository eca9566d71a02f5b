/*
 * Puts the tutorial battle's player and monsters on the map and runs the item that turns the
 * monsters into sheep. Both monster groups start from the same base values and are kept in
 * m_battle, where monsters() and boss() find them for the later steps. The item bar leads through
 * itemSkillClicked to allmonsterVariable_sheep, which after a short delay hands over to
 * allmonsterVariable_sheep2 for the new figures and the banner.
 */
#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Novice/NoviceStage.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/ScriptedBattle.h"
#include "Data/LanguageTextParser.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <array>

using namespace engine;
using namespace hud;

namespace {

constexpr int kPlayerLife = 3000;
constexpr int kPlayerReach = 2500;
/// The ids of either group count up from here.
constexpr int kFirstMonsterId = 4000;
constexpr float kWalkInDistance = 300;

struct MonsterRow {
    std::uint16_t cellX;
    std::uint16_t cellY;
    bool isBoss = false;
};
using Group = std::array<MonsterRow, 3>;

constexpr Group kLeftGroup{{{5, 7}, {9, 17}, {4, 25}}};
// The boss has to stay last in this group, because boss() takes the back of rightMonsters.
constexpr Group kRightGroup{{{55, 16}, {51, 29}, {48, 16, true}}};

/// Only the boss shows at first.
UnitList addMonsters(const Group& group, Facing facing, __battleFighterInfo__ record)
{
    UnitList units;
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return units;
    for (const MonsterRow& row : group) {
        // The record is a by-value copy, so each pass can overwrite id, cell, look and name
        // without touching the caller's. units holds only the earlier monsters at this point,
        // which gives the ids 4000, 4001 and 4002.
        record.idRole = static_cast<unsigned>(kFirstMonsterId + units.size());
        record.usPosX = row.cellX;
        record.usPosY = row.cellY;
        record.ucDir = static_cast<std::uint8_t>(facing);
        record.nLookface = row.isBoss ? "monster_001" : "monster_005";
        record.szName = languageText(row.isBoss ? "str6231" : "str6232");

        CFighter* unit = units.emplace_back(CFighter::create(record));
        layer->addElement(unit, unit->getId());
        unit->setType(UnitType::Monster);
        unit->setIsDraw(row.isBoss);
        unit->addSkillinfo(record.battleTorpedoinfo);
    }
    return units;
}

constexpr const char* kSlotImage = "img/img1512.pn";
constexpr Size kSlotSize{68, 83};
constexpr int kSlotCount = 3;
constexpr int kSheepItemIcon = 10007;
constexpr int kItemFlashIcon = 100;

} // namespace

void Novicebattle::createUserData()
{
    __battleFighterInfo__ record = scripted::playerRecord();
    record.nLookface = "sub_007";
    record.szName = "U-517";
    record.nCurrLife = record.nMaxLife = kPlayerLife;
    record.nMaxMana = kFullEnergy;
    record.attackDistance = record.battleTorpedoinfo.Distance = kPlayerReach;
    record.usPosX = 29;
    record.usPosY = 18;

    CFighter* player = m_battle.player = scripted::addPlayer(record);
    if (!player)
        return;
    player->setType(UnitType::Player);
    player->setIsMapCenter(true);
    player->setHeroMana(true);
    player->setMonsterLifeNode(kPlayerLife, kPlayerLife, true);
    player->addSkillinfo(record.battleTorpedoinfo);
    player->initZoomPos();
    player->showGan();
    CMapMgr::getSingleton()->centerOn({player->getPosition().x, player->getMainScene()->getMapSize().height});
}

// Fills in the values that both groups share. addMonsters then replaces the id, cell, direction,
// look and name, so life, energy, attack and reach are among the values that last.
void Novicebattle::getL_monstData(__battleFighterInfo__& record)
{
    record.idRole = 45000;
    record.nLookface = "monster_002";
    record.szName = "怪物";
    record.nCurrLife = record.nMaxLife = 5000;
    record.nCurrMana = record.nMaxMana = kFullEnergy;
    record.sp = kFullSp;
    record.nAtk = 12;
    record.attackDistance = 600;
    record.usPosX = 42;
    record.usPosY = 18;
    record.ucDir = static_cast<std::uint8_t>(Facing::Right);
    record.ucCamp = 1;
    record.nsort = 1;
    record.ucMagicAmount = 1;
}

void Novicebattle::createL_Monset()
{
    __battleFighterInfo__ record;
    getL_monstData(record);
    m_battle.leftMonsters = addMonsters(kLeftGroup, Facing::Right, record);
}

void Novicebattle::createR_Monset()
{
    __battleFighterInfo__ record;
    getL_monstData(record);
    m_battle.rightMonsters = addMonsters(kRightGroup, Facing::Left, record);
}

UnitList Novicebattle::monsters() const
{
    UnitList all = m_battle.leftMonsters;
    all.insert(all.end(), m_battle.rightMonsters.begin(), m_battle.rightMonsters.end());
    return all;
}

// Null when the right group is empty, as it is when there was no running layer to add it to, so
// callers must test the result.
CFighter* Novicebattle::boss() const
{
    return m_battle.rightMonsters.empty() ? nullptr : m_battle.rightMonsters.back().get();
}

// The groups close in on each other: with a distance of 300, a left monster at x 200 heads for 500
// and a right one at 1500 for 1200. The boss belongs to the right group and walks too.
void Novicebattle::advanceMonsters(float distance)
{
    for (CFighter* unit : m_battle.leftMonsters)
        unit->setNovicebattleMoveAction(unit->getPosition() + Point(distance, 0), 1);
    for (CFighter* unit : m_battle.rightMonsters)
        unit->setNovicebattleMoveAction(unit->getPosition() - Point(distance, 0), 1);
}

void Novicebattle::showAllMonsterObj()
{
    for (CFighter* unit : monsters())
        unit->setIsDraw(true);
    advanceMonsters(kWalkInDistance);
}

void Novicebattle::MonsterBossMove()
{
    if (CFighter* unit = boss())
        unit->setNovicebattleBossMoveAction();
}

// The item

void Novicebattle::showItemNode()
{
    const Size window = windowSize();
    KXNode* bar = addGroup(gameRoot(), {window.width, 90}, {.at = {0, window.height - 120}, .tag = NoviceTag::ItemBar});
    if (!bar)
        return;
    // Placed 120 up to cancel the bar's own offset, so that the dark area covers the window from
    // its top.
    addTouchArea(bar, window, {.at = {0, 120}, .anchor = kTopLeft})->setBackgroundColor({0, 0, 0, 160});
    const auto centreX = static_cast<int>(window.width / 2);
    addItemPlate(bar, languageText("str6223"));
    if (!resolves(kSlotImage))
        return;

    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Slots stand 90 apart from the middle rightward: a window width of 960 puts them at 480,
        // 570 and 660. The first has the higher z, which keeps its button and pointer above the
        // neighbouring slots.
        const Place place{.at = {centreX + 90 * (slot - 1), 0}, .tag = slot, .z = slot == 1 ? 1 : 0};
        addImage(addGroup(bar, kSlotSize, place), kSlotImage);
    }
    KXNode* first = findNode(bar, {1});
    KXButton* item = addButton(first, itemIconName(kSheepItemIcon), {.tag = 1});
    // With no icon picture to give it a size, the button takes the slot's size so that it can
    // still be clicked.
    if (!resolves(itemIconName(kSheepItemIcon)))
        item->setContentSize(kSlotSize);
    item->setSelectorOnButtonClicked(this, &Novicebattle::itemSkillClicked);
    addFrameAnimation(first, {novice::kPointerAnimation}, {.at = {4, 21}, .tag = 2, .scale = 0.7f});
}

void Novicebattle::itemSkillClicked(KXButton* button)
{
    button->setVisible(false);
    if (m_battle.player)
        m_battle.player->itemIconAction(kItemFlashIcon, languageText("str6176"));
    removeChildren(gameRoot(), {NoviceTag::ItemBar});
    allmonsterVariable_sheep();
    m_battle.action = NoviceAction::SheepMade;
}

// Reached from the item button and also from the landing of the sheep shot, so it must not rely on
// the item bar.
void Novicebattle::allmonsterVariable_sheep()
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return;
    for (CFighter* unit : monsters()) {
        unit->setIsDraw(false);
        unit->setIsDrawNode(true);
        if (MapobjFighter* smoke = MapobjFighter::createGasgathering("object_1012", 0.7f, false)) {
            smoke->setPosition(unit->getPosition());
            layer->addElement(smoke, kEffectSortKey);
        }
    }
    // The sheep skeletons follow 0.05 seconds later, once the smoke is on the map.
    scheduleOnce(&Novicebattle::allmonsterVariable_sheep2, 0.05f);
    playEffectMusic("change_sheep.mp3");
}

void Novicebattle::allmonsterVariable_sheep2()
{
    for (const CFighter* unit : monsters())
        addSkeleton(unit->getUINode(), "object_1011", "object_1011_01", {});
    showHuiheNode(kSheepBanner);
}
