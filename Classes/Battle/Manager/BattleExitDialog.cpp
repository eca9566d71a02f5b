/*
 * Asks the player to confirm before a battle is left. A request first has to pass the checks on
 * the message and the battle's state; a refused one leaves a dialog that is already open alone.
 * Then the old dialog is removed and a new one is built as a single tree under a screen-wide
 * cover, so removing the cover by its tag takes everything with it. One button ends the game, the
 * other only removes the dialog.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Profit/Profitbattle.h"
#include "Data/LanguageTextParser.h"
#include "Net/GameNetMsg.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;

namespace {

// An unscoped enum within a struct keeps the names apart, yet they still convert to the int that a
// tag needs.
struct DialogTag {
    enum : int { Leave = 1222, Stay = 1223, Title = 20010, Portrait = 20011 };
};

constexpr int kDialogZ = 10000;
constexpr Size kDialogSize{496, 273};

void addQuestion(KXNode* window)
{
    hud::showFrame(hud::addGroup(window, {471, 196}, {.at = {10, 17}, .anchor = Point()}), "kernal/window1");
    // The title is centred at (248, 238) in the 496 by 273 window. What follows is placed relative
    // to it, so without the image there is nothing to attach to.
    KXImage* title = hud::addImage(
        window, "newimg/world14.pn",
        {.at = {kDialogSize.width / 2, kDialogSize.height - 35}, .anchor = hud::kCentre, .tag = DialogTag::Title});
    if (!title)
        return;
    hud::showFrame(hud::addGroup(title, {412, 89}, {.at = {-123, title->getContentSize().height / 2 - 134}}),
                   "kernal/window5");
    hud::addImage(title, "newimg/img1614.pn", {.at = {-50, -102}, .anchor = Point(), .tag = DialogTag::Portrait});
    hud::addLabel(title, languageText("str21051"), 12, {.at = {113, -58}, .anchor = hud::kTop, .scale = 0.99f},
                  {0, 132, 255});
}

} // namespace

void BattleMge::TwiceConfirmExit()
{
    if (!GameNetMsg::getInstance()->rendDataLegal(MessageId::WinDungeon)) {
        showMessage(languageText("str6069"));
        return;
    }
    // A profit battle skips both state checks. Otherwise a lesson is refused with a message, and a
    // finished battle below the lesson states silently.
    if (!Profitbattle::isRunning()) {
        if (m_progress.state >= BattleState::Lesson1)
            showMessage(languageText("str6070"));
        if (m_progress.state >= BattleState::Lesson1 || m_progress.isOver())
            return;
    }

    DestoryTwiceConfirmExit();
    const Size screen = hud::windowSize();
    KXDragNode* cover =
        hud::addGroup(hud::gameRoot(), screen,
                      {.at = screen.center(), .anchor = hud::kCentre, .tag = BattleTag::ExitDialog, .z = kDialogZ});
    if (!cover)
        return;
    cover->setDragEnabled(true);
    cover->setBackgroundColor({0, 0, 0, 100});
    hud::addTouchArea(cover, screen, {});

    // The buttons are added even without a frame: the cover could not be left otherwise.
    KXDragNode* window = hud::addGroup(cover, kDialogSize, {.at = screen.center(), .anchor = hud::kCentre});
    hud::showFrame(window, "kernal/Window");
    addQuestion(window);

    const auto addChoice = [&](const char* image, float x, int tag, int z, void (BattleMge::*onClick)()) {
        KXButton* button = hud::addButton(window, image, {.at = {x, 67}, .anchor = hud::kCentre, .tag = tag, .z = z});
        button->setTouchForce(true);
        button->setSelectorOnButtonClicked(this, onClick);
    };
    addChoice("newimg/img1616.pn", 126, DialogTag::Leave, 1000, &BattleMge::EndGame);
    addChoice("img/but1007.pn", 366, DialogTag::Stay, 1001, &BattleMge::DestoryTwiceConfirmExit);
}

void BattleMge::DestoryTwiceConfirmExit()
{
    hud::removeChildren(hud::gameRoot(), {BattleTag::ExitDialog});
}
