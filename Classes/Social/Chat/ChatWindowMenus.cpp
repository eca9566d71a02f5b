// The menus of the chat window: on a speaker's name, of the input's functions, of emotes and of channels.

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "ScriptSupport/LuaReCall.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatWindowParts.h"
#include "Social/PlayerRequests.h"
#include "UI/Scroll/KXTable.h"
#include "UI/Scroll/KXTableBox.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Windows/menuList.h"

using namespace chatwindow;
using namespace engine;
using namespace nodes;

namespace {

// The language keys of the entries of a speaker's menu.
constexpr const char* kCopy = "str0057";
constexpr const char* kWhisper = "str0053";
constexpr const char* kInspect = "str0250";
constexpr const char* kBefriend = "str0251";
constexpr const char* kBlacklist = "str0062";
constexpr const char* kShowItem = "str0066";
constexpr const char* kShowAchievement = "str0083";
constexpr const char* kShowTitle = "str0087";

/// The function menu's entries, from the bottom. Only the first leads anywhere.
constexpr const char* kFunctions[] = {"str6071", kShowItem};
// Both an index into kFunctions and the tag of the button made from it.
constexpr int kEmoteFunction = 0;

constexpr int kEmoteTableTag = 1;
constexpr int kEmoteSide = 16;
constexpr float kEmoteTouchScale = 1.5f;
constexpr int kEmotesPerStrip = 12;
// Two strips of 12 hold 24 emotes. A higher emote number would read past this array, so raising
// kEmoteCount beyond that needs another strip.
constexpr const char* kEmoteStrips[] = {"img/5861616.png", "img/5871616.png"};

constexpr int kChannelPopupZ = 520;
constexpr float kFontSize = 15;

KXButton* makeEmoteButton(int emote, Object* target, KXButton::ClickCallback::Member onClick)
{
    KXButton* button = makeButton({}, nullptr, target, onClick);
    // Emote 14 is cell 14 % 12 = 2 of strip 14 / 12 = 1, so its picture starts at x = 2 * 16 = 32.
    const Rect cell(emote % kEmotesPerStrip * kEmoteSide, 0, kEmoteSide, kEmoteSide);
    button->setTitle(resourcePath(kEmoteStrips[emote / kEmotesPerStrip]).c_str(), setRealRect(cell));
    button->setTouchRectScale(kEmoteTouchScale, kEmoteTouchScale);
    return button;
}

void setChannelChoiceImage(KXNode* window, const char* image)
{
    if (auto* button = findAs<KXButton>(window, {Tag::ChannelChoice}))
        dress(*button, {image, image});
}

} // namespace

// Lets go of the previous menu before making the next, so that one menu at most reports to this
// window. The caller connects the result in its own way, by delegate or by return selector, and
// must expect null.
menuList* ChatController::openMenu(const std::vector<KXString>& labels)
{
    forgetMenu();
    m_menu = menuList::newStringList();
    if (m_menu)
        m_menu->createMenu(labels, static_cast<int>(labels.size()), nullptr);
    return m_menu;
}

void ChatController::forgetMenu()
{
    // The local reference keeps the menu alive while its two callbacks are cut. After that, a menu
    // still on the screen can no longer call into this window.
    if (const Ref<menuList> menu = std::exchange(m_menu, nullptr)) {
        menu->setDelegate(nullptr);
        menu->setReturnSelector(nullptr, nullptr);
    }
}

void ChatController::addChatContentMenu(const stringObj& speaker)
{
    // Kept because the choice arrives later, in onStringListSelected(), which needs both the name
    // and the index of the line.
    m_clickedName = speaker;
    const KXString name = speaker.name();
    std::vector<KXString> labels = {languageText(kCopy)};
    // Copying is offered for every speaker. The other entries are left out for the player's own
    // name, for the name under "str2063" and in the mixed list.
    if (name != Hero::getSingleton()->getName() && name != languageText("str2063") &&
        ChatDataCache::getSingleton()->currentList() != ChatList::Mixed) {
        for (const char* key : {kWhisper, kInspect, kBefriend, kBlacklist})
            labels.emplace_back(languageText(key));
    }
    if (menuList* menu = openMenu(labels))
        menu->setDelegate(this);
}

void ChatController::onStringListSelected(menuList*, int, const char* text)
{
    // The menu reports the label, not its key, so the label is compared with the text of one key
    // after another. Two keys with the same text in some language would both lead to the branch
    // tested first.
    const auto is = [chosen = KXString(text)](const char* key) { return chosen == languageText(key); };
    const KXString name = m_clickedName.name();
    if (is(kCopy)) {
        copyClickedLine();
    } else if (is(kWhisper)) {
        whisperTo(name);
    } else if (is(kInspect)) {
        // The script function is called without arguments, so the name must be in place before the
        // call.
        LuaReCall::getSingleton()->setText(name.getData());
        lua::callGlobal("openLookWndByName");
    } else if (is(kBefriend)) {
        gaddFriend(0, name.getData());
    } else if (is(kBlacklist)) {
        gaddBlackFriend(0, name.getData());
    } else if (is(kShowItem)) {
        KXActivityIndicator::getSingleton()->show();
    } else if (is(kShowAchievement)) {
        lua::callGlobal("showDisplayAchievementWnd");
    } else if (is(kShowTitle)) {
        lua::callGlobal("showDisplayTitleWnd");
    }
}

void ChatController::copyClickedLine()
{
    const KXString line = ChatDataCache::getSingleton()->getMsgWithIndex(m_clickedName.chatLineIndex);
    const KXString colon = languageText("colon");
    const int headEnd = line.find(colon);
    // Drops the head up to and including the first colon and appends the rest to what is already
    // typed. With a colon of one byte, "Ann:hello" has it at 3 and is cut from 4, which leaves
    // "hello". The colon's own length is added because it may take several bytes. A line without a
    // colon is taken whole.
    setEditText((getEditText() + line.substr(headEnd < 0 ? 0 : headEnd + colon.length())).getData());
}

void ChatController::whisperTo(const KXString& name)
{
    // The tab is switched and redrawn before the cache is asked about the player, so the private
    // list is the one in view by then.
    setCurrentTab(ChatList::Private);
    updateChat();
    ChatDataCache::getSingleton()->getMessageObjinfo(name, ChatList::Private);
}

void ChatController::onSelectFunction()
{
    constexpr ButtonLook kLook{"img/2588.png", "img/2587.png", kFontSize, {0, 132, 255}};
    TipWindow* menu = attach(getWindow(), TipWindow::newWindow(), {.at = setPoint({390, 85}), .z = kPopupZ});
    Size entry;
    for (int index = 0; index < std::ssize(kFunctions); ++index) {
        // The index becomes the tag, by which onClickedShow() tells the entries apart.
        KXButton* button = makeButton(kLook, languageText(kFunctions[index]), this, &ChatController::onClickedShow);
        entry = getNodeContentSize(button);
        attach(menu, button, {.at = setPoint({2, 5 + index * entry.height}), .tag = index});
    }
    // The entries share one look, so the size of the last one serves for them all. Two entries of
    // height 30 give 2 * 30 + 10 = 70, which leaves 5 units below the first and 5 above the last.
    setNodeContentSize(menu, {entry.width + 4, std::size(kFunctions) * entry.height + 10});
}

void ChatController::onClickedShow(KXButton* button)
{
    button->getParent()->removeFromParentAndCleanup();
    if (button->getTag() == kEmoteFunction)
        onSelectImageClicked();
}

void ChatController::onSelectImageClicked()
{
    KXWindow* panel = openPanel(Layout::Emotes, kPopupZ);
    if (!panel)
        return;
    panel->setFrameVisibled(false);
    panel->setCloseButtonVisibled(false);
    // The layout leaves room for a title bar, which this panel has not.
    const Size size = panel->getContentSize();
    // The frame lies at -1 so that the table and its emotes are drawn over it.
    KXDragNode* frame = addGroup(panel, {size.width, size.height - 40 * uiScale().y}, {.z = -1});
    frame->setFrameType(EnumFrameTypeLine);
    frame->setFrameVisibled(true);

    auto* tables = findAs<KXTableBox>(panel, {kEmoteTableTag});
    const KXTable* table = tables ? tables->getTableByIndex(0) : nullptr;
    // Zero when the layout has no table. The loop then does not run, which also keeps its
    // divisions from dividing by zero.
    const unsigned columns = table ? table->getNumberOfColumns() : 0;
    for (int emote = 0; emote < kEmoteCount && columns > 0; ++emote) {
        // Fills the table row by row: with 8 columns, emote 14 goes to row 1, column 6.
        KXNode* cell = table->cellForRowAndColumn(emote / columns, emote % columns);
        // A table with too few cells shows just the emotes that fit.
        if (!cell)
            break;
        KXButton* button = makeEmoteButton(emote, this, &ChatController::onImageSelected);
        attach(cell, button, {.at = cell->getContentSize().center(), .anchor = kCentre, .tag = emote});
    }
}

void ChatController::onImageSelected(KXButton* button)
{
    // The tag is the emote's number, so emote 14 is typed as "b14".
    insertCode('b', button->getTag());
    getWindow()->removeChildByTag(Layout::Emotes);
}

void ChatController::onSelectExpressionClicked()
{
    showMessage(languageText("Not open Yet"));
}

void ChatController::onClickSelectChannel()
{
    constexpr Size kEntry{90, 32};
    KXWindow* popup = attach(getWindow(), KXWindow::window(), {.at = setPoint({23, 51}), .z = kChannelPopupZ});
    if (!popup)
        return;
    // Changed only once the popup exists; onClickWndCloss() puts the other image back.
    setChannelChoiceImage(getWindow(), "img/img8012.png");
    popup->setFrameVisibled(false);
    popup->setCloseButtonVisibled(false);
    setNodeContentSize(popup, {100, kEntry.height * int{ChatList::ChannelCount}});
    popup->setSelectorOnClose(this, &ChatController::onClickWndCloss);
    m_channelPopup = popup;

    for (int index = 0; index < ChatList::ChannelCount; ++index) {
        const KXString name = ChatDataCache::getSingleton()->getChannelFullName(index);
        KXButton* button =
            makeButton({.fontSize = kFontSize}, name.getData(), this, &ChatController::onClickChannelButton);
        setNodeContentSize(button, kEntry);
        // Entries are stacked upwards from index 0: the one with index 2 starts at 2 * 32 = 64.
        // The tag carries the channel index to onClickChannelButton().
        attach(popup, button, {.at = setPoint({0, kEntry.height * index}), .tag = index});
    }
}

void ChatController::onClickChannelButton(KXButton* button)
{
    button->getParent()->removeFromParentAndCleanup();
    onClickChannel(static_cast<unsigned char>(button->getTag()));
}

void ChatController::onClickWndCloss()
{
    setChannelChoiceImage(getWindow(), "img/img8013.png");
}
