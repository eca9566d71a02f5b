// Which list the chat window shows, and the lines in its text boxes.

#include "App/Support/UiScale.h"
#include "Engine/Actions/Actions.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatProcessor.h"
#include "Social/Chat/ChatWindowParts.h"
#include "Social/Chat/MainScreenChat.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

using namespace chatwindow;
using namespace engine;
using namespace nodes;

namespace {

constexpr float kHighlightSeconds = 0.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kShrunkBadgeScale = 0.5f;

// List numbers index m_textBoxes, so this check comes before a box is used; numbers outside the
// channels have none.
bool hasTextBox(int list)
{
    return list >= 0 && list < ChatList::ChannelCount;
}

void addContent(KXTextBox& box, const char* line)
{
    const std::vector<KXString> rows = rowsOfChatLine(line);
    // The box counts rows, not chat lines. A full one loses as many top rows as the new line
    // brings: three in, three out.
    if (box.getLineCount() >= ChatDataCache::kMaxLines) {
        for (std::size_t count = rows.size(); count > 0; --count)
            box.removeTopLine();
    }
    ChatProcessor& chat = *ChatProcessor::getSingleton();
    // The processor has the whole line only while its rows are being added; null ends that.
    chat.setLineInRows(line);
    for (const KXString& row : rows)
        box.addLine(row.getData());
    chat.setLineInRows(nullptr);
}

// By the height of the text, since the extent of a box does not shrink with it.
void scrollToBottom(KXTextBox& box)
{
    // A text 500 high in a box 180 high scrolls by 320; one that fits gives zero or less and stays
    // at 0.
    const int hidden = box.getTextControl()->getTextHeight() - static_cast<int>(box.getHeight());
    box.setCurOffset(Point(0, std::max(hidden, 0)));
}

} // namespace

KXButton* ChatController::tabButton(int tab) const
{
    // The button sits in a holder with the same tag, so the tab number appears twice in the path.
    return findAs<KXButton>(getWindow(), {Tag::TabBar, tab, tab});
}

void ChatController::onClickSelectChannel1(KXButton* button)
{
    const auto tab = static_cast<ChatType>(button->getTag());
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    openLeftwindow(tab);
    // The channel can also change without the tab bar, and the button of the tab that was left must still work then.
    if (button == m_currentTabButton && tab == m_currentTab && tab == cache.currentList())
        return;

    // The old title is reset before the new one is set, so when both are the same button it ends
    // up selected.
    if (m_currentTabButton)
        setTabTitle(*m_currentTabButton, false);
    setTabTitle(*button, true);
    m_currentTabButton = button;
    m_currentTab = tab;
    // The target is the holder's position, since the button's own is relative to the holder.
    if (m_tabHighlight)
        m_tabHighlight->runAction(act::moveTo(kHighlightSeconds, button->getParent()->getPosition()));

    cache.setCurrentList(tab);
    // The partner-choice button takes the window away, so only a change of channel offers it.
    showPartnerControls(false);
    // This brings back the partner panel that was just hidden, without the choice button, and ends
    // the badge.
    if (tab == ChatList::Private) {
        showChildren(getWindow(), {Tag::PartnerPanel}, true);
        oncloseImg();
    }
    // Reloads even from an empty list, which setTextWithIndex would skip, leaving old lines in the
    // box.
    reloadTextBox(tab, cache.lines(tab));
}

// Replays a click on the current tab, or on the private one if the current has no button. If that
// leaves the private list current, the last partner is selected too.
void ChatController::updateChat()
{
    KXButton* button = tabButton(m_currentTab);
    if (!button)
        button = tabButton(ChatList::Private);
    if (button)
        onClickSelectChannel1(button);

    const KXListBox* list = partnerList();
    if (m_currentTab == ChatList::Private && list && list->itemCount() > 0)
        selectPartner(list->getItems().back(), list->itemCount() - 1);
}

// Changes the channel but leaves m_currentTabButton alone, so the button and m_currentTab can
// differ afterwards.
void ChatController::onClickChannel(unsigned char index)
{
    if (!hasTextBox(index) || !hasTextBox(m_currentTab) || index == m_currentTab)
        return;
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    m_currentTab = index;
    cache.setCurrentList(index);
    showTextBox(index);
    setTextWithIndex(index, cache.lines(index));
    if (auto* label = findAs<KXLabel>(getWindow(), {Tag::ChannelChoice, Tag::ChannelLabel}))
        label->setText(cache.getChannelFullName(index).getData());

    const bool isPrivate = index == ChatList::Private;
    showPartnerControls(isPrivate);
    setNodeContentSize(m_input, {isPrivate ? 175 : 210, 28});
}

void ChatController::onPageSelected(KXMultiPage*, int page)
{
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    if (page != cache.currentList()) {
        cache.setCurrentList(page);
        if (hasTextBox(page))
            setTextWithIndex(static_cast<ChatType>(page), cache.lines(static_cast<ChatType>(page)));
    }
    showChildren(getWindow(), {Tag::PartnerChoice}, page == ChatList::Private);
}

void ChatController::showTextBox(int list)
{
    for (int other = 0; other < ChatList::ChannelCount; ++other)
        m_textBoxes[other]->setVisible(other == list);
}

void ChatController::showPartnerControls(bool shown)
{
    showChildren(getWindow(), {Tag::PartnerChoice, Tag::PartnerPanel}, shown);
}

// A line for a hidden box goes into the mixed box instead, if that one is visible, and the list's
// own box is refilled from the cache. With neither visible nothing is drawn.
void ChatController::addTextWithIndex(ChatType list, const char* line)
{
    if (!hasTextBox(list) || !line)
        return;
    const bool isShown = m_textBoxes[list]->isVisible();
    KXTextBox& box = *m_textBoxes[isShown ? list : ChatType{ChatList::Mixed}];
    if (!box.isVisible())
        return;
    addContent(box, line);
    scrollToBottom(box);
    if (!isShown)
        setTextWithIndex(list, ChatDataCache::getSingleton()->lines(list));
}

void ChatController::setTextWithIndex(ChatType list, const ChatDataCache::Lines& lines)
{
    if (!lines.empty())
        reloadTextBox(list, lines);
}

void ChatController::reloadTextBox(int list, const ChatDataCache::Lines& lines)
{
    if (!hasTextBox(list))
        return;
    KXTextBox& box = *m_textBoxes[list];
    box.clear();
    for (const std::string& line : lines)
        addContent(box, line.c_str());
    scrollToBottom(box);
}

// Keeps lines apart from the cache, at most kMaxLines for each list, and fills the box from these
// instead of the cache's.
void ChatController::insertMsgChatTextBoxDeque(ChatType list, const char* line)
{
    if (!hasTextBox(list) || !line)
        return;
    ChatDataCache::Lines& lines = m_ownLines[list];
    lines.emplace_back(line);
    if (lines.size() > ChatDataCache::kMaxLines)
        lines.pop_front();
    reloadTextBox(list, lines);
}

void ChatController::addFlickerImage()
{
    // A badge that is there already has its timer running, so a second call adds nothing.
    if (getWindow()->getChildByTag(Tag::Badge))
        return;
    addImage(getWindow(), "img/2629.png", {.at = setPoint({240, 300}), .tag = Tag::Badge});
    schedule(&ChatController::onshowImg, kPulseSeconds);
}

void ChatController::onshowImg()
{
    m_badgeShrunk = !m_badgeShrunk;
    if (KXNode* badge = getWindow()->getChildByTag(Tag::Badge))
        badge->setScale(m_badgeShrunk ? kShrunkBadgeScale : 1);
}

// The image and its timer end together; otherwise onshowImg would go on being called without a
// badge.
void ChatController::oncloseImg()
{
    getWindow()->removeChildByTag(Tag::Badge);
    unschedule(&ChatController::onshowImg);
}
