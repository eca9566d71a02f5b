/*
 * Slides a panel with the prepared items and a small map in from the top of the screen and carries
 * out clicks on the items. showPvPPrepare throws away an earlier panel, resets the click state and
 * builds the parts; ClosePvPPrepare slides the panel out and removes it. A click stores its slot
 * in m_clickedItemSlot and sets m_itemClickLocked. pvpUseItemSkillClicked reads that slot later,
 * so it belongs after a click.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Battle/BattleRules.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Item.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/ZRMainScene.h"

using namespace engine;
using namespace hud;

namespace {

constexpr Size kMinimapSize{258, 120};
/// The map takes the upper part of the minimap.
constexpr float kMinimapMapHeight = 100;
constexpr const char* kSlotImage = "img/img1512.pn";
constexpr float kClickLockSeconds = 0.7f;

KXNode* preparePanel()
{
    return findNode(gameRoot(), {RootTag::PreparePanel});
}

Point belowTop(float distance)
{
    return {0, windowSize().height - distance};
}

// Lies 90 above the upper edge, since y grows upwards; the slide-in starts here and the slide-out
// ends here.
Point offScreen()
{
    return belowTop(-90);
}

/// Blinks a marker; each at a slightly different rate.
class Blink : public Action {
public:
    void step(float elapsed) override
    {
        m_secondsLeft -= elapsed;
        if (m_secondsLeft <= 0)
            updateMapScreenImg(*target());
    }

    // The blinking has no end of its own; it lasts until the marker goes or its actions are
    // stopped.
    bool isDone() const override { return false; }

private:
    void updateMapScreenImg(Node& marker)
    {
        marker.setVisible(!marker.isVisible());
        // The next change comes after 0.1 to 0.2 seconds, drawn anew each time, so that markers
        // drift out of step.
        m_secondsLeft = static_cast<float>(100 + randomBelow(100)) / 1000;
    }

    float m_secondsLeft = 0.1f;
};

void addMinimap(KXNode* panel, int centreX)
{
    constexpr const char* kImage = "newimg/littlemap1.pn";
    const ZRMainScene* layer = getRunningMainScene();
    if (!layer || !layer->getMap() || !resolves(kImage))
        return;
    KXNode* minimap = addGroup(panel, kMinimapSize, {.at = {centreX - 300, -10}, .tag = PrepareTag::Minimap});
    addImage(minimap, kImage, {.tag = PrepareTag::MinimapImage});

    const Size map = layer->getMapSize();
    int markers = 0;
    for (const CFighter* unit : unitsOnMap()) {
        if (!unit->isCombatant())
            continue;
        // Scales a map position to the minimap and turns y over. A unit halfway down the map gets
        // 120 - 0.5 * 100 = 70; one at y 0 gets 120, the upper edge.
        const Point at{unit->getPosition().x / map.width * kMinimapSize.width,
                       kMinimapSize.height - unit->getPosition().y / map.height * kMinimapMapHeight};
        // Counted before use, so the first marker gets MinimapImage + 1 and does not share the tag
        // of the map image.
        ++markers;
        if (KXNode* marker = addImage(minimap, unit->isPlayer() ? "newimg/littlemap2.pn" : "newimg/littlemap4.pn",
                                      {.at = at, .anchor = kCentre, .tag = PrepareTag::MinimapImage + markers}))
            marker->runAction(makeAutoreleased<Blink>());
        if (unit->isMonster()) {
            // The wait grows with the marker's number, so the rings shrink one after another: the
            // third marker's ring starts after 0.6 seconds.
            run(addImage(minimap, "newimg/littlemap3.pn",
                         {.at = at, .anchor = kCentre, .tag = PrepareTag::MonsterRing}),
                {act::delay(0.1f * static_cast<float>(markers) + 0.3f), act::scaleTo(0.2f, 0.1f), act::removeSelf()});
        }
    }
}

} // namespace

void BattleUIMge::showPvPPrepare()
{
    removeChildren(gameRoot(), {RootTag::PreparePanel});
    m_itemClickLocked = false;
    m_clickedItemSlot = 0;
    KXNode* panel =
        addGroup(gameRoot(), {windowSize().width, 100}, {.at = offScreen(), .tag = RootTag::PreparePanel, .z = 1});
    if (!panel)
        return;
    panel->runAction(act::moveTo(0.3f, belowTop(110)));

    const auto centreX = static_cast<int>(windowSize().width / 2);
    const ZRMainScene* layer = getRunningMainScene();
    addItemPlate(panel, layer ? layer->getMapInfo().name.getData() : "");
    addMinimap(panel, centreX);
    addItemSlots(panel, centreX);
}

void BattleUIMge::ClosePvPPrepare()
{
    if (KXNode* panel = preparePanel()) {
        // A slide-in that is still running would work against the slide-out. This also drops the
        // delayed call that itemSkillClicked put on the panel.
        panel->stopAllActions();
        run(panel, {act::moveTo(0.1f, belowTop(100)), act::moveTo(0.2f, offScreen()), act::removeSelf()});
    }
}

void BattleUIMge::addItemSlots(KXNode* panel, int centreX)
{
    if (!resolves(kSlotImage))
        return;
    // Slots count from 1 but places from 0, so slot 1 stands at centreX and slot 2 at 95 to its
    // right.
    for (int slot = 1; slot <= PVPBattle::kToolSlots; ++slot) {
        KXNode* holder = addGroup(panel, {68, 83}, {.at = {centreX + 95 * (slot - 1), 0}, .tag = slot});
        addImage(holder, kSlotImage);
        const Item* item = ItemProcessor::getSingleton()->getItem(PVPBattle::getSingleton()->getPrepareinfo(slot));
        if (!item)
            continue;
        // The button carries the same tag as its holder; pvpUseItemSkillClicked finds it by the
        // path slot, slot.
        KXButton* button =
            addButton(holder, itemIconName(item->uIcon), {.at = {38, 38}, .anchor = kCentre, .tag = slot});
        button->setTouchForce(true);
        button->setSelectorOnButtonClicked(this, &BattleUIMge::itemSkillClicked);
    }
}

void BattleUIMge::itemSkillClicked(KXButton* button)
{
    if (m_itemClickLocked)
        return showTip(languageText("str6217"), 1, Color::white());
    const int slot = m_clickedItemSlot = button->getTag();
    m_itemClickLocked = true;
    run(preparePanel(), {act::delay(kClickLockSeconds), act::call(this, &BattleUIMge::openitemSkillClicked)});

    PVPBattle* pvp = PVPBattle::getSingleton();
    // Must be read before the slot is set to 0 below.
    const int itemId = pvp->getPrepareinfo(slot);
    if (!PVPBattle::isOwnTurn()) {
        BattleMge::getSingleton()->play_UseDrugs(itemId);
        return pvp->setPrepareinfo(slot, 0);
    }
    // In a match, the item takes effect with the server's answer.
    if (static_cast<ItemEffect>(ItemProcessor::getSkillItem(itemId).idType) == ItemEffect::Sheep)
        BattleMge::getSingleton()->getAllyang(pvp->getpvpBattleobj());
    // The slot keeps its item here; pvpUseItemSkillClicked empties it and takes the icon away.
    pvp->pvp_1v1_send_useTool(itemId);
}

void BattleUIMge::pvpUseItemSkillClicked()
{
    const int slot = m_clickedItemSlot;
    PVPBattle::getSingleton()->setPrepareinfo(slot, 0);
    // Only the button shrinks and goes; the holder with its empty frame stays in the row.
    run(findNode(preparePanel(), {slot, slot}),
        {act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 0.01f), act::removeSelf()});
}
