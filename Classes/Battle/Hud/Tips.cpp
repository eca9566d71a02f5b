/*
 * Shows text over the battle in three forms: a dialog with a portrait, a line that floats upwards,
 * and an effect banner. showBattleTip and showLogTip both go through BasicsTip, which builds the
 * dialog and lets answerDialog choose what a click does. The dialog stays until it is removed by
 * its tag, while the other two forms remove themselves when their actions end.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "App/Support/UiScale.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/LanguageTextParser.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

using namespace engine;
using namespace hud;

namespace {

/// Where the parts of the dialog stand, by the side of its portrait.
struct DialogSide {
    float frameX;
    float textX;
    // Beyond the edge of the box, which is 500 wide; the portrait slides in from here.
    float portraitStartX;
    float portraitX;
    // Takes the place of portraitX when no portrait is given and the default image is used.
    float defaultPortraitX;
};
constexpr DialogSide kPortraitOnLeft{0, 154, -200, 12, -20};
constexpr DialogSide kPortraitOnRight{-40, 90, 800, 560, 570};
constexpr int kDialogTextTag = 1;

constexpr int kEffectTipAnimation = 203701;
constexpr float kEffectTipSeconds = 1.6f;

void addPortrait(KXNode* box, const KXString* portrait, float scale, const DialogSide& side)
{
    constexpr float kY = -10;
    const Place start{.at = {side.portraitStartX, kY}, .anchor = kBottom, .scale = scale};
    KXNode* image = portrait ? attach(box, KXImage::imageWithFile(portrait->getData()), start)
                             : addImage(box, "img/img1169.pn", start);
    run(image, {act::moveTo(0.1f, {portrait ? side.portraitX : side.defaultPortraitX, kY})});
}

} // namespace

KXNode* BattleUIMge::BasicsTip(const char* text, TipCallback::Member member, Object* target, int luaHandler,
                               const KXString* portrait, bool dim, float portraitScale, std::uint8_t side)
{
    KXDragNode* tip = addGroup(gameRoot(), windowSize(), {.tag = RootTag::DialogTip, .z = 10});
    if (!tip) {
        // BasicsTip takes over the handler from its caller, so it must give it up when no button
        // will hold it.
        lua::releaseHandler(luaHandler);
        return nullptr;
    }
    tip->setDragEnabled(true, true);
    if (dim)
        tip->setBackgroundColor({0, 0, 0, 160});

    // Only 1 puts the portrait on the right; any other value means left.
    const DialogSide& layout = side == 1 ? kPortraitOnRight : kPortraitOnLeft;
    KXNode* box = addGroup(tip, {500, 300}, {.at = {windowSize().width / 2, 0}, .anchor = kBottom});
    addImage(box, "kernal/duihuakuang.pn", {.at = {layout.frameX, 0}});
    addPortrait(box, portrait, portraitScale, layout);
    if (text)
        addRichText(box, text, {310, 140}, 10, {.at = {layout.textX, 60}, .tag = kDialogTextTag});
    KXButton* proceed = KXButton::button();
    proceed->setTitle(languageText("   "), kFont, getFontSize(15));
    attach(box, proceed, {.at = {480, 10}, .anchor = kBottomRight});

    // It lies over the box, and so takes the clicks meant for the button there too.
    KXButton* cover = addTouchArea(tip, windowSize(), {});
    // Both buttons get a handler of their own: a copy here and the original for the cover. Values
    // of 0 or less mean no handler and are passed on uncopied.
    answerDialog(proceed, member, target, luaHandler > 0 ? lua::copyHandler(luaHandler) : luaHandler);
    answerDialog(cover, member, target, luaHandler);
    return tip;
}

void BattleUIMge::answerDialog(KXButton* button, TipCallback::Member member, Object* target, int luaHandler)
{
    // A Lua handler wins over a member callback. The callback needs both member and target; if one
    // is null, the click falls through to gotoBattleClicked.
    if (luaHandler > 0) {
        button->luaSetSelectorOnClicked(luaHandler);
        // Set beside the Lua handler so that the click also removes the dialog.
        button->setSelectorOnButtonClicked(this, &BattleUIMge::luaBattleClicked);
    } else if (member && target) {
        // Nothing here closes the dialog in this case; that is left to the callback.
        button->setSelectorOnButtonClicked(target, member);
    } else {
        button->setSelectorOnButtonClicked(this, &BattleUIMge::gotoBattleClicked);
    }
}

KXNode* BattleUIMge::showBattleTip(const char* text, TipCallback::Member member, Object* target,
                                   const KXString* portrait, bool dim, float portraitScale, std::uint8_t side)
{
    return BasicsTip(text, member, target, 0, portrait, dim, portraitScale, side);
}

void BattleUIMge::showLogTip(const char* text, int luaHandler)
{
    // With a handler of 0 a click ends in gotoBattleClicked, as no member is given either.
    BasicsTip(text, nullptr, nullptr, luaHandler, nullptr, true, 1, 0);
}

void BattleUIMge::luaBattleClicked()
{
    removeChildren(gameRoot(), {RootTag::DialogTip});
}

void BattleUIMge::gotoBattleClicked()
{
    // The old dialog goes first. Removal is by tag, so done afterwards it would also take a dialog
    // that the next story tip opened.
    luaBattleClicked();
    BattleMge::getSingleton()->showStoryTips();
}

void BattleUIMge::showTip(const char* text, float seconds, Color color)
{
    const Point centre = windowSize().center();
    const Place place{.at = centre + Point(0, 100), .anchor = kCentre, .tag = RootTag::FloatingTip, .z = 1000};
    // The label rises 200 in the given time, so a larger value makes it both slower and longer to
    // read.
    run(addLabel(runningRoot(), text, 15, place, color),
        {act::moveTo(seconds, centre + Point(0, 300)), act::removeSelf()});
}

void BattleUIMge::showEffectTip(const char* text)
{
    const Size window = windowSize();
    KXNode* tip = addGroup(gameRoot(), window, {.at = {0, window.height / 2}, .tag = RootTag::EffectTip});
    // The two animations start at the window's edges and stop 190 from its middle: in a window 800
    // wide, they go from 0 to 210 and from 800 to 590.
    for (const float side : {-1.0f, 1.0f}) {
        run(addFrameAnimation(tip, {.id = kEffectTipAnimation, .fps = 15}, {.at = {(1 + side) * window.width / 2, 0}}),
            {act::moveTo(0.6f, {window.width / 2 + side * 190, 0})});
    }
    run(addLabel(tip, text, 12, {.at = {window.width / 2, 0}, .anchor = kCentre, .scale = 0.3f}, kNoticeColor),
        {act::scaleTo(0.2f, 2)});
    // Takes the animations and the label along, as they are children of the tip.
    run(tip, {act::delay(kEffectTipSeconds), act::removeSelf()});
}
