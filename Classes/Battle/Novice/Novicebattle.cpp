/*
 * Drives the first-run battle from its prelude to the Lua call that follows it. MapCreation clears
 * an earlier run and shows the warning, whose two dialogues lead by taps to the launch of the map.
 * Once the map is up, initNovicebattleData fills it and starts the iris, which ends in the first
 * lesson. Deaths count down to the victory, whose timers end in goToNovicebattle, also the way out
 * after a failed launch or a skip. The steps share m_battle, reset at both ends, and
 * m_prologueActive, set at the launch.
 */
#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "App/Support/Resources.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Novice/NoviceStage.h"
#include "Battle/ScriptedBattle.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"

#include <cmath>

using namespace engine;
using namespace hud;

namespace {

constexpr int kMapNumber = 200000;

/// In the warning screen.
enum WarningTag : int { kRedLineTag = 1, kSignTag = 2 };
constexpr Size kSignSize{256, 171};
constexpr float kBlinkSeconds = 0.2f;

constexpr float kIrisOpening = 500;

/// Loaded ahead, so that the ultimate skill does not stutter.
constexpr const char* kBannerImages[] = {
    "ani/armature/object_1047/object_10470.pn", "ani/armature/object_1042/object_10420.pn",
    "ani/armature/object_1042/object_10421.pn", "ani/armature/object_1042/object_10422.pn",
    "ani/armature/object_1042/object_10423.pn", "ani/armature/object_1042/object_10424.pn",
};

} // namespace

Novicebattle::Novicebattle() = default;
Novicebattle::~Novicebattle() = default;

// The prelude

void Novicebattle::MapCreation()
{
    // Nothing of an earlier run may play on: its timers, its units, or its screen and dialogue.
    unscheduleAll();
    // The flag is cleared in the same step, so the map is released only if a launch had set it,
    // and only once.
    if (std::exchange(m_prologueActive, false))
        CMapMgr::getSingleton()->releaseObj();
    closeDialogue();
    removeChildren(gameRoot(), {NoviceTag::WarningScreen});
    m_battle = {};
    Opening_Battle_plot();
}

void Novicebattle::Opening_Battle_plot()
{
    KXNode* screen = novice::addScreen(Color::black(), NoviceTag::WarningScreen);
    if (!screen)
        return;
    playBackgroundMusic("warning.mp3");
    if (KXLabel* line = novice::addLine(screen, languageText("str61007"), 140, kRedLineTag))
        line->setColor({255, 0, 0});

    const Size window = windowSize();
    if (KXNode* sign =
            addImage(screen, "img/img2103.pn", {.at = window.center(), .anchor = kCentre, .tag = kSignTag})) {
        // Each axis is stretched on its own to fill the window: 1024 by 513 gives 4 and 3.
        sign->setScaleX(window.width / kSignSize.width);
        sign->setScaleY(window.height / kSignSize.height);
        sign->runAction(act::repeatForever(
            act::sequence({act::delay(kBlinkSeconds), act::call(this, &Novicebattle::Opening_Battle_img)})));
    }
    showDialogue("str61008", {"img/img1169.pn", 0.8f, Speaker::kLeft, false}, &Novicebattle::Opening_Battle_plot_End);
}

void Novicebattle::Opening_Battle_img(Node* sign)
{
    sign->setVisible(!sign->isVisible());
}

void Novicebattle::Opening_Battle_plot_End()
{
    closeDialogue();
    // The sign stays and goes on blinking during the second dialogue.
    removeChildren(findNode(gameRoot(), {NoviceTag::WarningScreen}), {kRedLineTag});
    showDialogue("str61009", {"img/people1001.pn", 0.8f, Speaker::kRight, false}, &Novicebattle::Stat_Battle_plot);
}

void Novicebattle::Stat_Battle_plot()
{
    // Set ahead of the launch, so that whatever the launch runs already finds isRunning() true.
    // After a failure goToNovicebattle clears it again.
    m_prologueActive = true;
    if (!scripted::launchMap(kMapNumber, kMapNumber))
        goToNovicebattle();
}

// The battle

void Novicebattle::initNovicebattleData()
{
    for (const char* image : kBannerImages)
        CacheImg(image);
    CMapMgr::getSingleton()->flags().fullPreview = true;
    CrSkillNodeUI();
    createUserData();
    createL_Monset();
    createR_Monset();
    showInit_img_NodeUI();
    setNovicebattleAction(NoviceAction::Introduction);
    playBackgroundMusic(scripted::kMusic);
}

/// The iris, which stays once it has opened beyond the window.
void Novicebattle::showInit_img_NodeUI()
{
    const Size window = windowSize();
    KXNode* iris = addGroup(gameRoot(), window, {.at = window.center(), .anchor = kCentre, .tag = NoviceTag::Iris});
    if (!iris)
        return;
    addImage(iris, "img/img1082.pn", {.at = window.center(), .anchor = kCentre});

    // The four bars leave 500 by 500 open in the middle: in a window of 960 by 640 the side bars
    // are 230 wide and the others 70 high.
    const float width = std::trunc((window.width - kIrisOpening) / 2);
    const float height = std::trunc((window.height - kIrisOpening) / 2);
    for (const Rect& bar : {Rect(0, 0, width, window.height), Rect(window.width - width, 0, width, window.height),
                            Rect(0, 0, window.width, height), Rect(0, window.height - height, window.width, height)})
        addGroup(iris, bar.size, {.at = bar.origin})->setBackgroundColor(Color::black());
    // At scale 8 the opening is 4000 across. MoveAction adds 0.5 s of its own, so the first
    // dialogue comes about 1.1 s after the iris.
    run(iris, {act::delay(0.1f), act::scaleTo(0.5f, 8), act::call(this, &Novicebattle::MoveAction)});
}

// Runs what belongs to entering a step, then records it. The assignment comes last, so it
// overrides any action that a call in the switch may have set. Steps without a case are just
// recorded.
void Novicebattle::setNovicebattleAction(int action)
{
    switch (action) {
    case NoviceAction::Victory:
        WinNovicebattle();
        break;
    case NoviceAction::MonstersAdvance:
    case NoviceAction::MonstersAdvanceAgain:
        CMapMgr::getSingleton()->setMainTouchAction(false);
        scheduleOnce(&Novicebattle::nextAction, 0.6f);
        break;
    case NoviceAction::OfferSkill:
        setjujiEndaction();
        break;
    }
    m_battle.action = action;
}

// The victory

/// The fifth of the six deaths wins the battle, and the sixth starts the victory over.
void Novicebattle::endNovicebattle()
{
    // The count starts at 6, and four deaths take it to 5, 4, 3 and 2. The fifth finds 2, which is
    // no longer above 2, and goes on to the victory.
    if (m_battle.deathCountdown > 2) {
        --m_battle.deathCountdown;
        return;
    }
    m_battle.deathCountdown = 0;
    setNovicebattleAction(NoviceAction::Victory);
    m_battle.leftMonsters.clear();
    m_battle.rightMonsters.clear();
}

void Novicebattle::WinNovicebattle()
{
    if (m_battle.player)
        m_battle.player->setPlayArmatureAction(Pose::Win);
    playEffectMusic("winner.mp3");
    CMapMgr::getSingleton()->flags().fullPreview = false;
    scheduleOnce(&Novicebattle::goToNovicebattle2, 2);
}

// Runs 2 s after the win. The clouds give way to white after 1.1 s, and the battle is left after 3
// s by a timer of its own, which does not depend on the clouds' actions.
void Novicebattle::goToNovicebattle2()
{
    run(addSkeleton(gameRoot(), "object_0022", "object_0022_01",
                    {.at = windowSize().center(), .tag = NoviceTag::Clouds}),
        {act::delay(1.1f), act::call(this, &Novicebattle::yunNovicebattle)});
    scheduleOnce(&Novicebattle::goToNovicebattle, 3);
}

void Novicebattle::yunNovicebattle(Node* clouds)
{
    clouds->removeFromParentAndCleanup();
    novice::addScreen(Color::white());
}

void Novicebattle::goToNovicebattle()
{
    // Timers go first, so that no pending step runs against an emptied battle or a released map.
    unscheduleAll();
    m_prologueActive = false;
    // Resets everything but the action: exchange empties m_battle and returns the old value, whose
    // action is written back. After a victory novicebattleAction() therefore still answers
    // Victory.
    m_battle.action = std::exchange(m_battle, {}).action;
    CMapMgr::getSingleton()->releaseObj();
    lua::callGlobal("openloginInterfaceServerList");
}
