/*
 * Runs the phrase chat of a battle. BattleChatNode builds the bar with its single button, which
 * then opens and closes a paged row of picture phrases. A click on a phrase closes the row, sends
 * the phrase during a match and passes it to the player's unit, after which m_phraseSent refuses
 * further phrases until a delay on the bar has run out. The bar is found again by tag, so no
 * pointer to it is kept.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "App/Support/Audio.h"
#include "App/Support/Resources.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/LanguageTextParser.h"
#include "Net/GameNetSend.h"
#include "UI/Scroll/KXPageScrollBox.h"
#include "UI/Widgets/KXDragNode.h"

using namespace engine;
using namespace hud;

namespace {

constexpr Size kOpenSize{520, 80};
constexpr Size kClosedSize{80, 80};
constexpr int kPhraseCount = 5;
constexpr int kFirstPhraseImage = 17;
constexpr float kSecondsBetweenPhrases = 10;

KXDragNode* chatBar()
{
    return findAs<KXDragNode>(gameRoot(), {RootTag::ChatBar});
}

} // namespace

void BattleUIMge::BattleChatNode()
{
    m_chatOpen = false;
    // The wait between phrases runs on the bar itself, so when the bar is replaced the flag has to
    // be cleared here.
    m_phraseSent = false;
    removeChildren(gameRoot(), {RootTag::ChatBar});
    KXNode* bar = addGroup(gameRoot(), kOpenSize, {.at = {10, 10}, .tag = RootTag::ChatBar});
    if (KXButton* button = addButton(bar, "battle/bat03.pn", {}))
        button->setSelectorOnButtonClicked(this, &BattleUIMge::addBattleChatNodeButtonClicked);
}

void BattleUIMge::addBattleChatNodeButtonClicked()
{
    if (m_chatOpen)
        return closeBattleChatNode();
    addBattleChatNode();
    playEffectMusic("yourturn.mp3");
}

void BattleUIMge::addBattleChatNode()
{
    KXDragNode* bar = chatBar();
    if (!bar)
        return;
    m_chatOpen = true;
    bar->setDragEnabled(true, true);
    bar->setContentSize(kOpenSize);

    KXPageScrollBox* pages =
        attach(bar, KXPageScrollBox::boxWithWidthHeight(299, 75), {.at = {120, 0}, .tag = ChatTag::Phrases});
    pages->setContentSize({598, 75});
    pages->setScrollVertical(false);
    // Image 17 + i goes with tag i + 1, the number that is sent: i = 2 gives bat19 at x 150 with
    // tag 3. A missing picture leaves a gap, and the rest keep their numbers.
    for (int i = 0; i < kPhraseCount; ++i) {
        const std::string picture = resourcePath("battle/bat" + std::to_string(kFirstPhraseImage + i) + ".pn");
        if (picture.empty())
            continue;
        KXButton* button = addButton(pages, "battle/bat15.pn", {.at = {75 * i, 0}, .tag = i + 1});
        button->setTitle(picture.c_str());
        button->setSelectorOnButtonClicked(this, &BattleUIMge::ChatButtonClicked);
    }
    addChevron(bar, false, {.at = {429, 38}, .anchor = kLeft, .tag = ChatTag::RightArrow});
    addChevron(bar, true, {.at = {110, 38}, .anchor = kLeft, .tag = ChatTag::LeftArrow});
}

void BattleUIMge::closeBattleChatNode()
{
    m_chatOpen = false;
    if (KXDragNode* bar = chatBar()) {
        bar->setDragEnabled(false);
        bar->setContentSize(kClosedSize);
        removeChildren(bar, {ChatTag::Phrases, ChatTag::RightArrow, ChatTag::LeftArrow});
    }
}

void BattleUIMge::ChatButtonClicked(KXButton* button)
{
    // The tag is read first because closing the bar removes the clicked button along with its page
    // box.
    const int phrase = button->getTag();
    closeBattleChatNode();
    if (m_phraseSent)
        return showTip(languageText("str6226"), 1, Color::white());

    m_phraseSent = true;
    // Closing removes only the bar's children, so this delay survives it.
    run(chatBar(), {act::delay(kSecondsBetweenPhrases), act::call(this, &BattleUIMge::ChatinitClicked)});
    if (PVPBattle::isMatchRunning())
        GameNetSend::getInstance()->send_pvpchat(phrase);
    if (CFighter* player = playerUnit())
        player->setBattleChatType(phrase);
}
