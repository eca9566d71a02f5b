/*
 * Shows the loaded torpedo with its count in a column at the left, and a list to choose another
 * from. UpdateReloadTorpedoBut builds the column anew, and a click on its button slides the list
 * in or out. m_torpedoListOpen changes when a slide ends, not when it starts, and decides which
 * way the next click goes. Choosing a torpedo sends a request and sets m_torpedoItemUsed, which
 * from then on blocks both the button and the list.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "App/Support/Audio.h"
#include "App/Support/Resources.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/Item.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Net/GameNetSend.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kSlotImage = "battle/bat15.pn";
constexpr const char* kSlideSound = "zhuangtian.mp3";
constexpr int kReloadAnimation = 600001;
constexpr Point kListPosition{10, 85};
constexpr float kSlideSeconds = 0.1f;

KXNode* torpedoColumn()
{
    return findNode(gameRoot(), {RootTag::TorpedoColumn});
}

} // namespace

void BattleUIMge::ReloadTorpedo()
{
    // Has to come before the rebuild, which reads this id to choose the icon and the count.
    BattleMge::getSingleton()->setCurUseTorpedoId(0);
    UpdateReloadTorpedoBut();
}

void BattleUIMge::closeReloadTorpedo()
{
    // The list goes with the column, so the flag must fall too; otherwise the next click would try
    // to close a list that is not there.
    m_torpedoListOpen = false;
    removeChildren(gameRoot(), {RootTag::TorpedoColumn});
}

void BattleUIMge::UpdateReloadTorpedoBut()
{
    closeReloadTorpedo();
    KXDragNode* column =
        addGroup(gameRoot(), {80, windowSize().height}, {.at = {0, 100}, .tag = RootTag::TorpedoColumn});
    if (!column)
        return;
    column->setDragEnabled(true, true);

    const Item* item = ItemProcessor::getSingleton()->getItem(BattleMge::getSingleton()->getCurUseTorpedoId());
    KXButton* button = addButton(column, kSlotImage, {.at = {10, 0}, .tag = TorpedoColumnTag::ReloadButton});
    button->setTitle(resourcePath(item ? itemIconName(item->uIcon) : "img/img1432.pn").c_str());
    button->setSelectorOnButtonClicked(this, &BattleUIMge::ReloadTorpedoButtonClicked);

    // Without a torpedo item the column shows the default image and the number of shots left
    // instead of an item's amount.
    const unsigned count = item ? item->usAmount : shotsLeft();
    addDigits(button, count, {.at = {70, 70}, .anchor = Point(1, 1)});
    if (count > 0) {
        run(addFrameAnimation(button, {kReloadAnimation}, {.at = {35, 35}, .tag = TorpedoColumnTag::ReloadSparkle}),
            {act::delay(0.7f), act::removeSelf()});
    }
}

void BattleUIMge::ReloadTorpedoButtonClicked()
{
    if (m_torpedoItemUsed) {
        showMessage(languageText("str6229"));
    } else if (!m_torpedoListOpen) {
        addReloadTorpedo();
    } else {
        showChildren(torpedoColumn(), {TorpedoColumnTag::ListMarker}, false);
        // The list is removed only at the end of its slide, by closeReloadTorpedoMoveEnd; until
        // then it still counts as open.
        run(findNode(torpedoColumn(), {TorpedoColumnTag::List}),
            {act::moveTo(kSlideSeconds, {-150, kListPosition.y}),
             act::call(this, &BattleUIMge::closeReloadTorpedoMoveEnd)});
    }
}

void BattleUIMge::addReloadTorpedo()
{
    KXNode* column = torpedoColumn();
    // A click during the slide-in gets here again, because the list does not count as open yet.
    // The half-shown list is replaced rather than doubled.
    removeChildren(column, {TorpedoColumnTag::List, TorpedoColumnTag::ListMarker});
    KXListBox* list =
        attach(column, KXListBox::boxWithWidthHeight(110, 258), {.at = kListPosition, .tag = TorpedoColumnTag::List});
    if (!list)
        return;
    // Stays hidden until ReloadTorpedoMoveEnd shows it.
    addImage(column, "battle/bat16.pn",
             {.at = {46, 353}, .anchor = kBottom, .tag = TorpedoColumnTag::ListMarker, .visible = false});

    for (const __item_info& item : ItemProcessor::getSingleton()->getTorpedoItem())
        list->addItem(makeTorpedoRow(item));
    for (int i = 0; KXNode * row : list->getItems()) {
        row->setPositionX(-100);
        // Rows come in one after another: row 0 starts after 0.2 seconds, row 3 after 0.38. Only
        // row 0 reports its end, so the list counts as open while later rows may still be moving.
        run(row,
            {act::delay(0.2f + 0.06f * static_cast<float>(i)), act::moveTo(kSlideSeconds, {0, row->getPositionY()}),
             i == 0 ? act::call(this, &BattleUIMge::ReloadTorpedoMoveEnd) : nullptr});
        ++i;
    }
}

KXNode* BattleUIMge::makeTorpedoRow(const __item_info& item)
{
    KXNode* row = KXNode::node();
    row->setContentSize({160, 86});
    KXNode* slot = addImage(row, kSlotImage, {.at = {0, 43}, .anchor = kLeft});
    // The tag carries the item id, which is all that selectTorpedoButtonClicked learns about the
    // choice.
    if (KXButton* button = addButton(slot, itemIconName(item.uIcon),
                                     {.at = {40, 45}, .anchor = kCentre, .tag = item.id, .scale = 0.8f}))
        button->setSelectorOnButtonClicked(this, &BattleUIMge::selectTorpedoButtonClicked);
    addDigits(row, item.usAmount, {.at = {60, 66}});
    addLabel(row, item.strName.getData(), 6, {.at = {40, 0}, .anchor = kBottom});
    return row;
}

void BattleUIMge::ReloadTorpedoMoveEnd()
{
    playEffectMusic(kSlideSound);
    m_torpedoListOpen = true;
    showChildren(torpedoColumn(), {TorpedoColumnTag::ListMarker}, true);
}

void BattleUIMge::closeReloadTorpedoMoveEnd()
{
    playEffectMusic(kSlideSound);
    m_torpedoListOpen = false;
    removeChildren(torpedoColumn(), {TorpedoColumnTag::List});
}

void BattleUIMge::selectTorpedoButtonClicked(KXButton* button)
{
    if (m_torpedoItemUsed) {
        // Refused while an earlier choice stands, so one request at most goes out until the flag
        // is reset.
        showMessage(languageText("str6228"));
    } else if (!ItemProcessor::getSingleton()->getItem(button->getTag())) {
        // The row shows the stock as it was when the list was built, so the item is looked up
        // again before it is used.
        showMessage(languageText("str6227"));
    } else {
        GameNetSend::getInstance()->send_pvp_useTorpedoItem(button->getTag());
        // Set at once, without waiting for an answer, so that a quick second click sends nothing.
        m_torpedoItemUsed = true;
    }
}
