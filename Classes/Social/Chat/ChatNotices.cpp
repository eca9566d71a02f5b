// What the chat shows outside its lists: marquees, income popups and prompts.

#include "App/Support/UiScale.h"
#include "Engine/Script/Lua.h"
#include "Social/Chat/ChatDataCache.h"
#include "Social/Chat/ChatProcessor.h"
#include "UI/Effects/ActionNode.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Tips/KXScrollTip.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Widgets/NodeBuilding.h"
#include "UI/Windows/WindowStack.h"

using namespace engine;
using namespace nodes;

namespace {

/// Each kind of marquee has a lane of its own.
struct Lane {
    /// From the top of the screen, in design units.
    float depth;
    float seconds;
};

constexpr Lane kNoticeLane{20, 10};
constexpr Lane kGmLane{40, 20};
constexpr Lane kHornLane{60, 10};
// The band hangs from its top edge, so it covers the depths 41 to 61 in design units.
constexpr float kBandDepth = 41;
constexpr float kBandHeight = 20;
constexpr Color kBandColor{0, 0, 0, 160};

constexpr float kIncomeInterval = 0.3f;
constexpr float kIncomeFontSize = 18;
constexpr float kIncomeRise = 150;
constexpr float kIncomeSeconds = 2;
constexpr int kIncomeZ = 999;

// Heights are counted from the bottom of the window. With a height of 640 and a scale of 2, the
// depth 20 lies at 640 - 40 = 600.
float belowTop(float depth)
{
    return windowSize().height - depth * uiScale().y;
}

KXScrollTip* scrollAcross(const std::string& text, const Lane& lane)
{
    return showScrollTip(text.c_str(), lane.seconds, 1, {windowSize().width, belowTop(lane.depth)});
}

// The queue must not be empty, because front() on an empty deque is undefined; the callers check
// this first.
template <class T> T takeFront(std::deque<T>& queue)
{
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

KXNode* addBand()
{
    KXNode* band = KXNode::node();
    band->setBackgroundColor(kBandColor);
    band->setContentSize({windowSize().width, kBandHeight * uiScale().y});
    return attach(runningUIRoot(), band,
                  {.at = {0, belowTop(kBandDepth)}, .anchor = kTopLeft, .tag = ChatProcessor::kMarqueeBandTag});
}

void showIncome(const KXString& text, std::uint32_t rgb)
{
    // The cast keeps the lowest eight bits after the shift: 0xFF8000 gives 255, 128 and 0.
    const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    ActionNode* popup = ActionNode::newActionNode();
    const KXLabel* label = addLabel(popup, text.getData(), kIncomeFontSize, {}, {channel(16), channel(8), channel(0)});
    const Point centre = windowSize().center();
    if (!label || !attach(runningUIRoot(), popup, {.at = centre, .anchor = kCentre, .z = kIncomeZ}))
        return;
    popup->setContentSize(label->getContentSize());
    popup->setAutoRemove(true);
    popup->moveTo(centre + setPoint({0, kIncomeRise}), kIncomeSeconds);
}

} // namespace

void ChatProcessor::startNoticeScrollTip(const KXString& text)
{
    scrollAcross(text.str(), kNoticeLane);
}

// Shows one text at a time. While m_gmTip is set or there is no UI root, new texts wait in the
// queue; the end of a tip calls this again for the next one.
void ChatProcessor::startGMScrollTip()
{
    ChatDataCache::Lines& queue = ChatDataCache::getSingleton()->gmQueue();
    if (m_gmTip || queue.empty() || !runningUIRoot())
        return;

    m_gmBand = addBand();
    KXScrollTip* tip = scrollAcross(takeFront(queue), kGmLane);
    // Without a tip no end would be reported, so the end is handled at once: the band goes and the
    // next text is tried. Each try shortens the queue, so this comes to a stop.
    if (!tip)
        return onGMMsgScollTipEnd();
    tip->setSelectorOnScrollEnd(this, &ChatProcessor::onGMMsgScollTipEnd);
    tip->setBackgroundColor({0, 0, 0, 0});
    m_gmTip = tip;
    schedule(&ChatProcessor::watchGMScrollTip);
}

void ChatProcessor::onGMMsgScollTipEnd()
{
    // The watch uses m_gmTip, so it stops before the pointer is cleared. The pointer in turn must
    // be null before startGMScrollTip, which would otherwise return at once. A band has to exist
    // when this is called.
    unschedule(&ChatProcessor::watchGMScrollTip);
    std::exchange(m_gmBand, nullptr)->removeFromParentAndCleanup();
    m_gmTip = nullptr;
    startGMScrollTip();
}

// Logging in and out clears the UI root, and a tip that goes that way never reports its end.
void ChatProcessor::watchGMScrollTip()
{
    if (m_gmTip->isRunning())
        return;
    // Ends the lost tip as if it had scrolled out, so the texts behind it are not stuck.
    m_gmTip->removeFromParentAndCleanup();
    onGMMsgScollTipEnd();
}

// Unlike the GM marquee, this does not wait for a tip that is still scrolling. A call takes one
// text, and the end of its tip takes the next if there is one.
void ChatProcessor::startHornScrollTip()
{
    ChatDataCache::Lines& queue = ChatDataCache::getSingleton()->hornQueue();
    if (KXScrollTip* tip = queue.empty() ? nullptr : scrollAcross(takeFront(queue), kHornLane))
        tip->setSelectorOnScrollEnd(this, &ChatProcessor::onHornMsgScollTipEnd);
}

void ChatProcessor::queueIncome(const __SRV_MSG_INFO__& message)
{
    m_incomes.push_back({message.value, message.content});
    // One timer serves the whole queue and spreads the popups 0.3 seconds apart: five records that
    // come at once take 1.2 seconds from the first popup to the last. Scheduling is skipped while
    // the timer runs.
    if (!isScheduled(&ChatProcessor::incomeAction))
        schedule(&ChatProcessor::incomeAction, kIncomeInterval);
}

void ChatProcessor::incomeAction()
{
    // The timer stops on the tick that finds nothing left, not with the last popup.
    if (m_incomes.empty())
        return unschedule(&ChatProcessor::incomeAction);
    const __STINCOMEINFO income = takeFront(m_incomes);
    showIncome(income.text, income.color);
}

void ChatProcessor::onPromptInfoClick(KXNode* item)
{
    const int index = item ? item->getTag() : -1;
    if (index < 0 || index >= std::ssize(m_prompts))
        return;
    // A copy, because the entry is erased before its content and code are used.
    const __SRV_MSG_INFO__ prompt = m_prompts[index];
    m_prompts.erase(m_prompts.begin() + index);

    // The parent of a list's item is the list's inner container.
    if (auto* list = item->getParent() ? dynamic_cast<KXListBox*>(item->getParent()->getParent()) : nullptr)
        list->removeItemAtIndex(list->itemCount() - 1);
    showConfirmationWindow(prompt.content.getData(), MessageWindow::kOneButton, nullptr, nullptr);
    if (prompt.code == ChatCode::FlowerPrompt)
        lua::callGlobal("showSendFlowSuccessAnimation");
    // The erase moved later prompts down by one index, while the list lost its last row and not
    // the clicked one, so rows and prompts have to be matched again.
    refreshPromptInfo();
}
