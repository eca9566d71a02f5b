// The left panel of the chat window, and the ways to choose whom to talk to.

#include "App/Support/UiScale.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "ScriptSupport/LuaReCall.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatWindowParts.h"
#include "Social/PlayerRequests.h"
#include "UI/Controls/KXCheckBox.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/TextParser.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Windows/menuList.h"

#include <algorithm>

using namespace chatwindow;
using namespace engine;
using namespace nodes;

namespace {

// In the left panel, in an item of its list, and in the popups that ask for a name.
constexpr int kPartnerListTag = 9300;
constexpr int kNoticeBoxTag = 93003;
// The picture that marks the selected partner carries this tag, so that it can be taken off again.
constexpr int kMarkerTag = 5;
constexpr int kPartnerPopupTag = 9301;
// Looked up by typedName() in both the popup built here and the loaded layout, so the two must
// agree on it.
constexpr int kNameInputTag = 2;
constexpr int kConfirmTag = 3;
/// A list of this tag offers colours instead of partners.
constexpr int kColorListTag = 2;

constexpr Rect kPanel{15, 15, 110, 260};
constexpr Size kItemSize{110, 46};
constexpr float kSmallFont = 10;
constexpr unsigned kMaxNameCharacters = 100;
/// What the server is given for the id of a partner, who is known by name only.
constexpr unsigned kPartnerId = 1;

/// The entries of the menu that chooses the private partner; the speakers follow them.
enum PartnerSource : int { kTypedName, kFriendList, kFirstSpeaker };

/// The world tab's check box keeps its state from one window to the next.
bool noticeBoxSelected = false;

// Kinds other than the two listed share one default picture.
const char* portraitOf(const chat_objinfo& partner)
{
    switch (partner.kind) {
    case 1300:
        return "img/4804.jpg";
    case 1400:
        return "img/4805.jpg";
    default:
        return "img/0.jpg";
    }
}

KXNode* makePartnerItem(const chat_objinfo& partner)
{
    KXNode* item = KXNode::node();
    setNodeContentSize(item, kItemSize);
    // The portrait is a child of the frame and is centred in it, so without a frame there is no
    // portrait either.
    if (KXNode* frame = addImage(item, "img/2509.png", {.at = setPoint({5, kItemSize.height / 2}), .anchor = kLeft}))
        addImage(frame, portraitOf(partner),
                 {.at = frame->getContentSize().center(), .anchor = kCentre, .scale = 0.32f});
    addLabel(item, partner.name.getData(), kSmallFont, {.at = setPoint({44, 24})});
    addLabel(item, (KXString(languageText("str0003")) + partner.level).getData(), kSmallFont, {.at = setPoint({44, 5})},
             kOrange);
    return item;
}

TipWindow* addPopup(KXNode* parent, Size design, const Place& place)
{
    TipWindow* popup = TipWindow::newWindow();
    setNodeContentSize(popup, design);
    return attach(parent, popup, place);
}

/// The name typed beside a popup's button. Without one, the player is asked for it.
KXString typedName(KXButton& button)
{
    // Finds the input among the button's siblings by its tag, so it works for a popup of either
    // origin. A missing input counts as an empty name. The caller only has to stop on an empty
    // result, since the player has been told by then.
    auto* input = dynamic_cast<KXEdit*>(button.getParent()->getChildByTag(kNameInputTag));
    const KXString name = input ? input->getContentText() : "";
    if (name.isEmpty())
        showMessage(languageText("str0080"));
    return name;
}

} // namespace

// Rebuilds the left panel for a tab and shows or hides what is needed for typing. The system tab
// gets an empty panel and no input.
void ChatController::openLeftwindow(unsigned char tab)
{
    KXWindow* window = getWindow();
    window->removeChildByTag(Tag::LeftPanel);
    // The selected item goes with the old panel, so it must be forgotten before addPartnerList()
    // marks another and tries to take the marker off this one.
    m_selectedPartner = nullptr;
    // Cleared before the list is built, because addPartnerList() may put the first partner's name
    // here.
    setFriendName("");
    showTextBox(tab);

    const bool takesInput = tab != ChatList::System;
    showChildren(window, {Tag::SendButton}, takesInput);
    showChildren(window->getChildByTag(Tag::MessagePanel), {Tag::InputBar}, takesInput);

    KXNode* panel = addFramed(window, "kernal/2203", kPanel, Tag::LeftPanel);
    if (tab == ChatList::Private) {
        constexpr Size kButton{100, 30};
        const auto addEntry = [&](int row, const char* titleKey, KXButton::ClickCallback::Member onClick) {
            KXButton* button = makeButton({.fontSize = 13}, languageText(titleKey), this, onClick);
            setNodeContentSize(button, kButton);
            // The two buttons are centred at heights 19 and 49, so the upper one ends at 64, below
            // the list that starts at 76.
            attach(panel, button,
                   {.at = setPoint({kPanel.size.width / 2, 19 + row * kButton.height}), .anchor = kCentre});
        };
        addEntry(0, "str9000", &ChatController::openChatFriendsListClicked);
        addEntry(1, "str9001", &ChatController::openadd_PrivateChat_ObjClicked);
        // The list reaches the top of the panel: 76 + 184 = 260.
        addPartnerList(*panel, tab, 76, 184);
    } else if (takesInput) {
        // Starts lower, as there are no buttons, and again ends at 30 + 230 = 260. The space
        // beneath holds the world tab's check box.
        addPartnerList(*panel, tab, 30, 230);
    }

    if (tab == ChatList::World) {
        KXCheckBox* box = KXCheckBox::boxWithDescribe(languageText("str9004"), kGameFont, getFontSize(13));
        if (!attach(panel, box, {.at = setPoint({22, 10}), .tag = kNoticeBoxTag}))
            return;
        box->setSelect(noticeBoxSelected);
        box->setSelectorOnButtonClicked(this, &ChatController::word_sysClicked);
    }
}

void ChatController::word_sysClicked(KXCheckBox* box)
{
    noticeBoxSelected = box->isSelect();
}

void ChatController::addPartnerList(KXNode& panel, int tab, float designY, float designHeight)
{
    const Size size = setRealSize({120, designHeight});
    KXListBox* list =
        KXListBox::boxWithWidthHeight(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
    attach(&panel, list, {.at = setPoint({0, designY}), .tag = kPartnerListTag});
    list->setDelegate(this);
    // The items are added in the cache's order, which selectedPartnerName() relies on when it
    // looks a partner up by index.
    const std::vector<chat_objinfo> partners = ChatDataCache::getSingleton()->getchatVector(tab);
    for (std::size_t index = 0; index < partners.size(); ++index) {
        KXNode* item = makePartnerItem(partners[index]);
        list->addItem(item);
        item->setTag(static_cast<int>(index) + 1); // the list numbers its items from 0
    }

    // On the private tab the first partner is chosen at once, so a message can be sent without a
    // tap on the list. The name is looked up with the tab passed in, not through
    // selectedPartnerName(), which goes by m_currentTab.
    if (tab == ChatList::Private && list->itemCount() > 0) {
        markPartner(list->getItems().front(), 0);
        setFriendName(ChatDataCache::getSingleton()->getchat_playname(tab, 0).getData());
    }
}

KXListBox* ChatController::partnerList() const
{
    // Null on the system tab, whose panel has no list.
    return findAs<KXListBox>(getWindow(), {Tag::LeftPanel, kPartnerListTag});
}

// Serves several lists, told apart by tag: one offers colours, one offers partners, and others are
// ignored.
void ChatController::onListBoxItemSelected(KXListBox* list, KXNode* item, unsigned index)
{
    if (list->getTag() == kColorListTag)
        return chooseColor(static_cast<int>(index));
    if (list->getTag() != kPartnerListTag)
        return;
    // The first tap marks a partner, and a second on the same one opens its popup. On the private
    // tab a tap only picks the partner, since that popup's offer to whisper has no use there.
    if (item == m_selectedPartner && m_currentTab != ChatList::Private)
        openPartnerPopup(*item);
    else
        selectPartner(item, index);
}

// Moves the marker to an item and records item and index together, as the popup needs the one and
// the name lookup the other. The old marker is taken off first, so marking the same item twice
// does not leave two on it.
void ChatController::markPartner(KXNode* item, unsigned index)
{
    removeChildren(m_selectedPartner, {kMarkerTag});
    // The item's size is already in scaled units, so this point does not go through setPoint().
    addImage(item, "img/2579.png", {.at = {0, item->getContentSize().height / 2}, .anchor = kLeft, .tag = kMarkerTag});
    m_selectedPartner = item;
    m_selectedPartnerIndex = index;
}

void ChatController::selectPartner(KXNode* item, unsigned index)
{
    markPartner(item, index);
    // On the other tabs a selection is only a mark; it does not touch the partner input.
    if (m_currentTab != ChatList::Private)
        return;
    const KXString name = selectedPartnerName();
    // An index without a name brings a message and leaves the partner input as it was.
    if (name.isEmpty())
        showMessage(languageText("str9005"));
    else
        setFriendName(name.getData());
}

KXString ChatController::selectedPartnerName() const
{
    // The index counts in the cache's list for the current tab, so it is valid only while that
    // list keeps the order in which the panel was filled.
    return ChatDataCache::getSingleton()->getchat_playname(m_currentTab, static_cast<int>(m_selectedPartnerIndex));
}

void ChatController::openPartnerPopup(KXNode& item)
{
    constexpr Size kPopup{60, 60};
    constexpr ButtonLook kLook{"img/2587.pn", "img/2588.pn", kSmallFont};
    // The popup is a child of the item, which is the selected one at this point. That is why its
    // two buttons can remove it through m_selectedPartner.
    KXNode* popup = addPopup(&item, kPopup,
                             {.at = setPoint({kItemSize.width - 25, kItemSize.height / 3}), .tag = kPartnerPopupTag});
    attach(popup, makeButton(kLook, languageText("str0105"), this, &ChatController::onaddFriendsClicked),
           {.at = setPoint({kPopup.width / 2, 20}), .anchor = kCentre});
    attach(popup, makeButton(kLook, languageText("str9003"), this, &ChatController::onaPrivatechatClicked),
           {.at = setPoint({kPopup.width / 2, 40}), .anchor = kCentre});
}

void ChatController::onaddFriendsClicked()
{
    removeChildren(m_selectedPartner, {kPartnerPopupTag});
    gaddFriend(kPartnerId, selectedPartnerName().getData());
}

void ChatController::onaPrivatechatClicked()
{
    removeChildren(m_selectedPartner, {kPartnerPopupTag});
    // The name is read before whisperTo() runs, since that changes the tab on which the lookup
    // depends.
    whisperTo(selectedPartnerName());
}

void ChatController::openChatFriendsListClicked()
{
    addPopup(getWindow(), {75, 150},
             {.at = setPoint({160, 40}), .anchor = kBottom, .tag = Tag::FriendsPopup, .z = kPopupZ});
    lua::callGlobal("chatopenTalkToFriend");
}

void ChatController::openadd_PrivateChat_ObjClicked()
{
    constexpr Rect kField{10, 5, 100, 22};
    KXNode* popup = addPopup(getWindow(), {200, 60},
                             {.at = getWindow()->getContentSize().center(), .tag = Tag::NewPartnerPopup, .z = kPopupZ});
    addLabel(popup, languageText("str9001"), kSmallFont, {.at = setPoint({10, 35})}, kOrange);
    // The frame and the input below use the same rectangle, so they cover each other exactly.
    addFramed(popup, "kernal/2589", kField);

    KXEdit* input = KXEdit::editWithFont(kGameFont, getFontSize(kSmallFont));
    setNodeContentSize(input, kField.size);
    input->setMaxCharCount(kMaxNameCharacters);
    input->setPlaceHolder(languageText("str6097"));
    attach(popup, input, {.at = setPoint(kField.origin), .tag = kNameInputTag});

    constexpr ButtonLook kLook{"img/2505.png", "img/2506.png", kSmallFont};
    attach(popup, makeButton(kLook, languageText("str9021"), this, &ChatController::sendAddprivateChat_objClicked),
           {.at = setPoint({120, 3}), .tag = kConfirmTag});
}

void ChatController::sendAddprivateChat_objClicked(KXButton* button)
{
    const KXString name = typedName(*button);
    // An empty name leaves the popup open for another try.
    if (name.isEmpty())
        return;
    ChatDataCache::getSingleton()->getMessageObjinfo(name, m_currentTab);
    button->getParent()->removeFromParentAndCleanup();
}

void ChatController::onSelectChatTarGetClicked(KXButton* button)
{
    // The parent is the window itself, which the script's chooser replaces.
    button->getParent()->removeFromParentAndCleanup();
    lua::callGlobal("chatTalkToFriend");
}

// Collects the names linked as speakers in the player's own lines, in order of first appearance.
// Links of other kinds are passed over and a repeated name is kept once: Ann, Bob, Ann gives Ann,
// Bob.
std::vector<KXString> ChatController::ownLineSpeakers() const
{
    std::vector<KXString> names;
    for (const ChatDataCache::Lines& lines : m_ownLines) {
        for (const std::string& line : lines) {
            for (const markup::Item& item : markup::scan(line, TextParser::words())) {
                const auto* link = std::get_if<markup::Link>(&item);
                if (link && link->isSpeaker && std::ranges::count(names, KXString(link->record.name())) == 0)
                    names.emplace_back(link->record.name());
            }
        }
    }
    return names;
}

void ChatController::onChooseChatTarGetClicked()
{
    // The names are stored because the choice comes later, when the lines may have changed; the
    // menu's numbers must still fit the list it was made from.
    m_offeredSpeakers = ownLineSpeakers();
    std::vector<KXString> labels = {languageText("str9001"), languageText("str9000")};
    labels.insert(labels.end(), m_offeredSpeakers.begin(), m_offeredSpeakers.end());
    if (menuList* menu = openMenu(labels))
        menu->setReturnSelector(this, &ChatController::onPartnerSourcePicked);
}

void ChatController::onPartnerSourcePicked(KXNode* menu)
{
    if (menu->getTag() == kTypedName)
        showWindowOfInputNick();
    else if (menu->getTag() == kFriendList)
        onSelectFriendClicked();
    else
        setFriendName(m_offeredSpeakers.at(menu->getTag() - kFirstSpeaker).getData());
}

void ChatController::showWindowOfInputNick()
{
    // Nothing is connected when the panel or its button is not found.
    if (auto* confirm = findAs<KXButton>(openPanel(Layout::PartnerName, kPopupZ, "str9001"), {kConfirmTag}))
        confirm->setSelectorOnButtonClicked(this, &ChatController::onNickInputEnded);
}

void ChatController::onNickInputEnded(KXButton* button)
{
    const KXString name = typedName(*button);
    // The panel stays open until a name is given.
    if (name.isEmpty())
        return;
    setFriendName(name.getData());
    getWindow()->removeChildByTag(Layout::PartnerName);
}

void ChatController::onSelectFriendClicked()
{
    m_awaitsFriendName = true;
    // The way back is set before the script is called, so an answer given during the call also
    // arrives.
    LuaReCall::getSingleton()->setReturnSelector(this, &ChatController::onLuaReCallFriendName);
    lua::callGlobal("showFriendWndChose");
}

void ChatController::onLuaReCallFriendName(LuaReCall* carrier)
{
    // The answer has come, so the wait begun in onSelectFriendClicked() is over.
    m_awaitsFriendName = false;
    setFriendName(carrier->getszText());
}
