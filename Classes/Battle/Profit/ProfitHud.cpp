/*
 * Draws the battle's bar, counters, countdown and kill skill button, and flies collected treasure
 * to its counter. Numbers are images, so each change replaces the node found under the same tag,
 * and createUI has to run first to provide the bar they hang on. Flying gold and boxes raise their
 * counters only on landing, through callbacks that also remove the flying image. The kill skill's
 * countdown is driven from here as well: each tick shown arranges the next call of
 * KillSkillUptime.
 */
#include "Battle/Profit/Profitbattle.h"

#include "App/Support/Audio.h"
#include "App/Support/ResourceNodes.h"
#include "Battle/Hud/Flights.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Data/LanguageTextParser.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

using namespace engine;
using namespace hud;

namespace {

enum Tag : int {
    // On the UI root
    kBarTag = 1202,
    kKillSkillHolderTag = 1203,
    kKillSkillTickTag = 16010,
    kBannerTag = 16011,

    // In the bar
    kSecondsTag = 100,
    kGoldTag = 101,
    kBoxesTag = 102,
    kKillSkillUsesTag = 10021,
};

struct Digits {
    const char* image;
    int width;
    int height;
};
// The same counter may be drawn from different digit sets, so the image name travels together with
// the measures that belong to it.
constexpr Digits kSmallDigits{"img/img0065.pn", 17, 25};
constexpr Digits kLastSecondsDigits{"img/img0056.pn", 40, 57};
constexpr Digits kTickDigits{"img/img0062.pn", 34, 41};

constexpr float kBarHeight = 50;
constexpr Point kGoldIconPosition{64, 0};
constexpr Point kBoxIconPosition{250, 0};
constexpr const char* kBoxIcon = "img/img1518.pn";
constexpr Place kGoldPlace{.at = {100, 23}, .anchor = kLeft, .tag = kGoldTag};
constexpr Place kBoxesPlace{.at = {290, 23}, .anchor = kLeft, .tag = kBoxesTag};
constexpr Place kKillSkillUsesPlace{.at = {65, -30}, .anchor = Point(), .tag = kKillSkillUsesTag};

constexpr int kWarningSeconds = 5;
constexpr float kTickSeconds = 0.98f;

KXNode* bar()
{
    return findNode(gameRoot(), {kBarTag});
}

/// In place of the child with the same tag.
KXNode* showNumber(KXNode* parent, int number, const Place& place, const Digits& digits = kSmallDigits)
{
    // The old image has to go before the new one is attached, or two nodes would share the tag and
    // overlap.
    removeChildren(parent, {place.tag});
    // Negative numbers are shown as 0; without the clamp, the cast would turn -1 into a huge
    // unsigned value.
    const auto shown = static_cast<unsigned>(std::max(number, 0));
    return attach(parent, getNumImage(digits.image, shown, digits.width, digits.height), place);
}

// Shared by the first drawing and the later updates, so that the clock keeps its place and its
// tag. It is a function because it depends on the window's width.
Place secondsPlace()
{
    return {.at = {windowSize().width / 2, 25}, .anchor = kCentre, .tag = kSecondsTag};
}

void addBar()
{
    const Size window = windowSize();
    KXNode* node =
        addGroup(gameRoot(), {window.width, kBarHeight}, {.at = {0, window.height - kBarHeight}, .tag = kBarTag});
    addImage(node, "newimg/money1.pn", {.at = kGoldIconPosition, .anchor = kBottom, .scale = 0.5f});
    addImage(node, kBoxIcon, {.at = kBoxIconPosition, .anchor = kBottom, .scale = 0.5f});
    // Never seen: it keeps the explosion's frames loaded.
    addImage(node, "ani/img/204201.pn", {.at = kBoxIconPosition, .anchor = kBottom, .visible = false});
    addImage(node, "img/img1497.pn", {.at = {window.width / 2 - 50, -10}, .anchor = kBottom, .scale = 0.8f});
    addLabel(node, languageText("str6224"), 12, {.at = {10, -30}}, {0, 255, 0});
}

void fly(const char* image, Point start, Point iconPosition, FiniteTimeAction* arrive)
{
    // Icon positions are relative to the bar, but the image flies on the root, so the bar's own
    // height on the screen is added. In a window 640 high, the gold icon at (64, 0) becomes (64,
    // 590).
    const Point end = iconPosition + Point(0, windowSize().height - kBarHeight);
    run(addImage(gameRoot(), image, {.at = start, .scale = 0.7f}), {flightBetween(start, end, 1), arrive});
}

} // namespace

void Profitbattle::createUI()
{
    if (!gameRoot())
        return;
    const Size window = windowSize();
    addSkeleton(gameRoot(), "object_1027", "object_1027_01", {.at = window.center(), .tag = kBannerTag});
    // The bar comes before the numbers, since each of them looks it up by tag.
    addBar();
    showNumber(bar(), m_terms.seconds, secondsPlace());
    showNumber(bar(), m_goldShown, kGoldPlace);
    showNumber(bar(), m_boxesBroken, kBoxesPlace);
    showNumber(bar(), m_killSkillUses, kKillSkillUsesPlace);

    // Button and glow share this group so that showKillSkillButton can slide both away with one
    // move.
    KXNode* holder = addGroup(gameRoot(), {50, 50}, {.tag = kKillSkillHolderTag});
    addFrameAnimation(holder, {600501}, {.at = {100, 100}, .tag = 3});
    KXButton* skill = addButton(holder, "img/img1566.pn", {.at = {100, 100}, .anchor = kCentre});
    skill->setTouchForce(true);
    skill->setSelectorOnButtonClicked(this, &Profitbattle::KillSkillClicked);

    BattleMge::getSingleton()->addExitButton(true);
}

void Profitbattle::showSeconds() const
{
    // The change comes at 5: 6 is still drawn with small digits and in silence, while 5 down to 0
    // use the large ones with a sound.
    const bool warns = m_terms.seconds <= kWarningSeconds;
    showNumber(bar(), m_terms.seconds, secondsPlace(), warns ? kLastSecondsDigits : kSmallDigits);
    if (warns)
        playEffectMusic("countdown_01.mp3");
}

void Profitbattle::UpGlodDataNode() const
{
    showNumber(bar(), m_goldShown, kGoldPlace);
    playEffectMusic("star_jiesuan_01.mp3");
}

void Profitbattle::UpBoxDataNode() const
{
    showNumber(bar(), m_boxesBroken, kBoxesPlace);
}

// The kill skill

void Profitbattle::showKillSkillButton(bool offered) const
{
    showNumber(bar(), m_killSkillUses, kKillSkillUsesPlace);
    // The button sits at y 100 in its holder, so moving the holder to -200 puts it at -100, below
    // the window's edge.
    run(findNode(gameRoot(), {kKillSkillHolderTag}), {act::moveTo(0.1f, {0, offered ? 0 : -200})});
}

void Profitbattle::showKillSkillTick()
{
    // Removal comes before the test, so the last digit also disappears when no ticks are left.
    removeChildren(gameRoot(), {kKillSkillTickTag});
    if (m_killSkillTicks < 1)
        return;
    Novicebattle::getSingleton()->juejiShowNode();
    const Place middle{.at = windowSize().center(), .anchor = kCentre, .tag = kKillSkillTickTag, .scale = 1.5f};
    // The digit shrinks from 1.5 to 1 in exactly the time until the next tick replaces it.
    run(showNumber(gameRoot(), m_killSkillTicks, middle, kTickDigits), {act::scaleTo(kTickSeconds, 1)});
    // The wait runs on the bar and not on the digit, because the next tick removes the digit and
    // its actions would go with it.
    run(bar(), {act::delay(kTickSeconds), act::call(this, &Profitbattle::KillSkillUptime)});
}

// Flights

void Profitbattle::setGlodimgode(int amount, Point start)
{
    // The total to be reported grows at once, while the counter waits for the coin to land.
    addMoneyNum(amount);
    fly("img/img1062.pn", start, kGoldIconPosition, act::call(this, &Profitbattle::UpGlodData));
}

void Profitbattle::UpGlodData(Node* coin)
{
    coin->removeFromParentAndCleanup();
    // The cap keeps the counter from passing the gold really collected: with 7 collected and 7
    // shown, a landing coin leaves it at 7.
    m_goldShown = std::min(m_goldShown + 1, m_goldCollected);
    UpGlodDataNode();
}

void Profitbattle::setBoximgode(int amount, Point start)
{
    // One image flies for each box; an amount of zero or less sends none.
    for (int i = 0; i < amount; ++i)
        addBoxData(start);
}

void Profitbattle::addBoxData(Point start)
{
    fly(kBoxIcon, start, kBoxIconPosition, act::call(this, &Profitbattle::UpBoxData));
}

void Profitbattle::UpBoxData(Node* box)
{
    box->removeFromParentAndCleanup();
    // Boxes have no separate total: this counter is also the number that EndBattle reports, and it
    // rises only on landing.
    ++m_boxesBroken;
    UpBoxDataNode();
}
