/*
 * Builds the chat window out of its layout and connects it to this controller. init removes the
 * layout's placeholders, adds the tab bar, then sets up the buttons, panels and text boxes, and a
 * missing required part makes newChatController return null. The lines come from the ChatDataCache
 * and reach the current tab's box in onPushEnded, after the window has been pushed. Widgets and
 * LuaReCall call back into the controller, so the destructor disconnects them.
 */
#include "Social/Chat/ChatController.h"

#include "App/Support/UiScale.h"
#include "Data/LanguageTextParser.h"
#include "ScriptSupport/LuaReCall.h"
#include "ScriptSupport/UIEditorParser.h"
#include "Social/Chat/ChatWindowParts.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Windows/WindowStack.h"
#include "UI/Windows/menuList.h"

using namespace chatwindow;
using namespace engine;
using namespace nodes;

namespace {

constexpr int kTabs[] = {ChatList::World, ChatList::Private, ChatList::System};
constexpr float kFirstTabX = 150;
constexpr float kFontSize = 15;
constexpr unsigned kMaxTypedCharacters = 100;

/// Elements of the layout that the window replaces with its own. Only the last may be missing.
constexpr int kPlaceholderTags[] = {3, 9, 21};
constexpr int kInputTag = 7;
constexpr int kContentFrameTag = 22;
constexpr int kPartnerFrameTag = 15;
constexpr int kPartnerInputTag = 17;

} // namespace

ChatController::ChatController() = default;

ChatController::~ChatController()
{
    // All of these may outlive the controller, and none of them keeps it.
    forgetMenu();
    // A controller whose init failed is destroyed too, and then either input may still be null.
    for (KXEdit* edit : {m_input.get(), m_partnerInput.get()}) {
        if (edit)
            edit->setDelegate(nullptr);
    }
    if (m_channelPopup)
        m_channelPopup->setSelectorOnClose(nullptr, nullptr);
    // LuaReCall is shared, so its selector is cleared only while this controller waits for an
    // answer; otherwise another user's could be lost.
    if (m_awaitsFriendName)
        LuaReCall::getSingleton()->setReturnSelector(nullptr, nullptr);
}

ChatController* ChatController::newChatController()
{
    auto* controller = makeAutoreleased<ChatController>();
    return controller->init() ? controller : nullptr;
}

ChatController* ChatController::opened()
{
    return dynamic_cast<ChatController*>(getCurentSceneWindowController(kWindowTag));
}

bool ChatController::init()
{
    auto* window = dynamic_cast<KXWindow*>(UIEditorParser::getSingleton()->getUIWithFile(kWindowTag));
    if (!init(window) || !window->getChildByTag(kPlaceholderTags[0]) || !window->getChildByTag(kPlaceholderTags[1]))
        return false;
    setTag(kWindowTag);
    window->setBackgroundColor(kShade);
    window->setSelectorOnTouched(this, &ChatController::onWindowTouched);
    // Done before the window gets its own nodes, so a new node that shares one of these tags
    // cannot be removed by mistake.
    for (const int tag : kPlaceholderTags)
        window->removeChildByTag(tag);
    // Only a first value; onPushEnded replaces it with the window's real position.
    m_restPosition = windowSize().center();

    addTabBar();
    if (!setUpButtons() || !setUpMessagePanel() || !setUpPartnerPanel())
        return false;
    addTextBoxes();
    openLeftwindow(ChatList::World);
    getChannelSet();
    return true;
}

void ChatController::onPushEnded()
{
    m_restPosition = getWindow()->getPosition();
    // Only now can the names be told where their lines are in the list.
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    cache.setCurrentList(m_currentTab);
    reloadTextBox(m_currentTab, cache.lines(static_cast<ChatType>(m_currentTab)));
}

void ChatController::addTabBar()
{
    KXNode* bar = addImage(getWindow(), "img/2555.png", {.at = setPoint({0, 291}), .tag = Tag::TabBar});
    addImage(bar, "img/2581.png");

    Point next = setPoint({kFirstTabX, 0});
    for (const int tab : kTabs) {
        KXNode* background = addImage(bar, "img/2519.pn", {.at = next, .tag = tab});
        if (!background)
            continue;
        // `next` is already in real units, so the background's width is added as it is:
        // backgrounds 80 wide put the tabs 0, 80 and 160 past the start. A missing image is
        // skipped above without leaving a gap.
        next.x += background->getContentSize().width;
        KXButton* button = makeButton({}, nullptr, this, &ChatController::onClickSelectChannel1);
        setTabTitle(*attach(background, button, {.tag = tab}), tab == ChatList::World);
    }
    // The loop above has to run first, as it makes the button that this looks up.
    m_currentTabButton = tabButton(ChatList::World);
    m_tabHighlight = addImage(bar, "img/2518.pn", {.at = setPoint({kFirstTabX, 0})});
}

bool ChatController::setUpButtons()
{
    auto* send = findAs<KXButton>(getWindow(), {Tag::SendButton});
    auto* channelChoice = findAs<KXButton>(getWindow(), {Tag::ChannelChoice});
    auto* partnerChoice = findAs<KXButton>(getWindow(), {Tag::PartnerChoice});
    if (!send || !channelChoice || !partnerChoice)
        return false;

    dress(*send, {"img/2506.png", "img/2505.png", kFontSize, kOrange}, languageText("str9002"));
    setNodePostion(send, {390, 20});
    send->setSelectorOnButtonClicked(this, &ChatController::onSendClicked);

    channelChoice->setVisible(false);
    channelChoice->setSelectorOnButtonClicked(this, &ChatController::onClickSelectChannel);

    partnerChoice->setVisible(false);
    partnerChoice->setZOrder(kControlZ);
    partnerChoice->setSelectorOnButtonClicked(this, &ChatController::onSelectChatTarGetClicked);
    return true;
}

bool ChatController::setUpMessagePanel()
{
    auto* panel = findAs<KXDragNode>(getWindow(), {Tag::MessagePanel});
    if (!panel)
        return false;
    showFrame(panel, "kernal/2203");
    setNodeContentSize(panel, {325, 260});
    setNodePostion(panel, {135, 15});
    // Inside the 325 by 260 panel the frame leaves 10 free at the left, the right (10 + 305 = 315)
    // and the top (40 + 210 = 250). The input bar ends at 8 + 25 = 33, below the frame's bottom at
    // 40.
    addFramed(panel, "kernal/2589", {10, 40, 305, 210}, kContentFrameTag);

    KXNode* bar = addFramed(panel, "kernal/2589", {10, 8, 240, 25}, Tag::InputBar);
    m_input =
        attach(bar, KXEdit::editWithFont(kGameFont, getFontSize(13)), {.at = setPoint({3, 1.5f}), .tag = kInputTag});
    setNodeContentSize(m_input, {215, 22});
    setUpInput(*m_input);
    attach(bar, makeButton({"img/2571.png", "img/2572.png"}, nullptr, this, &ChatController::onSelectFunction),
           {.at = setPoint({216, 1.5f})});
    return true;
}

bool ChatController::setUpPartnerPanel()
{
    auto* panel = findAs<KXDragNode>(getWindow(), {Tag::PartnerPanel});
    auto* frame = findAs<KXDragNode>(panel, {kPartnerFrameTag});
    m_partnerInput = findAs<KXEdit>(frame, {kPartnerInputTag});
    // One test covers all three lookups, which relies on findAs giving null for a null parent.
    if (!m_partnerInput)
        return false;
    panel->setFrameType(EnumFrameTypeLine);
    panel->setVisible(false);
    panel->setZOrder(kControlZ);
    showFrame(frame, "kernal/Inputbox");
    setUpInput(*m_partnerInput);
    m_partnerInput->setPlaceHolder(languageText("str5110"));
    return true;
}

void ChatController::setUpInput(KXEdit& edit)
{
    edit.setMaxCharCount(kMaxTypedCharacters);
    edit.setBottomColor({255, 255, 255, 0});
    edit.setFontColor(Color::white());
    edit.setReturnKeyType(KXReturnKeySend);
    // The edit does not keep the controller alive, so the destructor has to clear this for both
    // inputs.
    edit.setDelegate(this);
}

void ChatController::addTextBoxes()
{
    // The boxes share one place and start hidden, so only one should be visible at a time. The
    // list number is added to the tag, so list 2 has FirstTextBox + 2.
    for (int list = 0; list < ChatList::ChannelCount; ++list)
        m_textBoxes[list] = addRichText(getWindow(), "", setRealSize({296, 200}), kFontSize,
                                        {.at = setPoint({150, 60}), .tag = Tag::FirstTextBox + list, .visible = false});
}

KXWindow* ChatController::openPanel(int layout, int z, const char* titleKey)
{
    // The package is kWindowTag, so layout 12 is ui/9000/12.ui. A root that is not a KXWindow
    // gives null like a missing file, and the layout number becomes the panel's tag.
    auto* panel = dynamic_cast<KXWindow*>(UIEditorParser::getSingleton()->getUIWithFile(kWindowTag, layout));
    if (!panel)
        return nullptr;
    panel->setBackgroundColor(kShade);
    if (titleKey)
        panel->setTitle(languageText(titleKey));
    getWindow()->addChild(panel, z, layout);
    return panel;
}
