#pragma once

#include "Social/Chat/ChatDataCache.h"
#include "UI/Core/Delegates.h"
#include "UI/Core/KXWindowController.h"
#include "UI/Text/Markup.h"

#include <array>

class LuaReCall;

namespace KXEngine {
class KXCheckBox;
}

/// The chat window: a text box for each list, tabs to choose among them, the input, and their panels and menus.
/// A new one is made for each opening; what lasts is in the ChatDataCache.
class ChatController : public KXWindowController,
                       public KXMultiPageDelegate,
                       public KXListBoxDelegate,
                       public StringListDelegate,
                       public KXEditDelegate {
public:
    static constexpr int kWindowTag = 9000;
    static constexpr int kEmoteCount = 24;

    ChatController();
    ~ChatController() override;
    /// Null when the layout, or a part of it, is missing.
    static ChatController* newChatController();
    /// The one on the running scene's stack, if any.
    static ChatController* opened();
    using KXWindowController::init;
    bool init();
    void onPushEnded() override;

    // Markup (ChatMarkup.cpp)

    /// Expands the short codes and placeholders of a typed text. `prefix`, a colour mark, follows each code.
    static KXString parseEditText(const KXString& prefix, const char* raw);
    /// What one would type to say the same: the words, with the codes of the emotes.
    static KXString reverseParse(const KXString& line);
    /// The colour mark of an item or title kind.
    static KXString colorStr(long kind);
    /// The length of the words that address a text to a player; -1 when it has none.
    static int lengthOfSpeakTo(const KXString& text);
    static KXString removeSpeakTo(const KXString& text);
    static KXString insertOrReplaceSpeakTo(const KXString& text, const KXString& name);
    /// Appends a label to the input, and queues the markup for the placeholder of that label.
    void insertOtherData(const KXString& label, const KXString& payload);

    // Tabs and lines (ChatWindowTabs.cpp)

    int currentTab() const { return m_currentTab; }
    /// Takes effect with updateChat().
    void setCurrentTab(int tab) { m_currentTab = tab; }
    void updateChat();
    /// Shows another channel, leaving the tab bar and the left panel as they are.
    void setSelecteWithIndex(unsigned char index) { onClickChannel(index); }
    void addTextWithIndex(ChatType list, const char* line);
    /// Ignores an empty list.
    void setTextWithIndex(ChatType list, const ChatDataCache::Lines& lines);
    /// Keeps a line in this window instead of the cache, and fills the list's box with the lines kept that way.
    void insertMsgChatTextBoxDeque(ChatType list, const char* line);
    /// The pulsing badge on the private tab.
    void addFlickerImage();
    void onPageSelected(KXMultiPage* pages, int page) override;

    // Typing and sending (ChatWindowInput.cpp)

    const char* getEditText() const;
    void setEditText(const char* text);
    void setFriendName(const char* name);
    void onSendClicked();
    /// Inserts the code of the bag place that the node's tag names.
    void onClickTempBag(KXNode* item);
    void onEditBeginInput(KXEdit* edit) override;
    void onEditEndInput(KXEdit* edit) override;
    bool onEditInsertText(KXEdit* edit, const char* text, int length) override;

    // Partners (ChatWindowPartners.cpp)

    void onListBoxItemSelected(KXListBox* list, KXNode* item, unsigned index) override;
    /// A menu of the ways to choose the private partner.
    void onChooseChatTarGetClicked();
    void showWindowOfInputNick();
    /// Has the scripts ask for a friend.
    void onSelectFriendClicked();

    // Menus (ChatWindowMenus.cpp)

    /// Opens the menu for the speaker whose name was clicked.
    void addChatContentMenu(const stringObj& speaker);
    void onStringListSelected(menuList* menu, int index, const char* text) override;
    void onSelectExpressionClicked();
    /// There are no expressions to select.
    void onExpressionSelected() {}
    /// Panels close by themselves.
    void onClickCloss() {}

    // Settings (ChatWindowSettings.cpp)

    /// Loads the closed switches, or makes their file. False for an empty file.
    static bool getChannelSet();
    static void saveChannelSet();
    void onChannelSetClicked();
    void onSelectFontClicked();

private:
    // ChatController.cpp
    void addTabBar();
    bool setUpButtons();
    bool setUpMessagePanel();
    bool setUpPartnerPanel();
    void setUpInput(KXEdit& edit);
    void addTextBoxes();
    /// Adds a window of the chat's layout package to this one; null when it is missing.
    KXWindow* openPanel(int layout, int z, const char* titleKey = nullptr);

    // ChatWindowTabs.cpp
    KXButton* tabButton(int tab) const;
    void onClickSelectChannel1(KXButton* button);
    void onClickChannel(unsigned char index);
    void showTextBox(int list);
    void showPartnerControls(bool shown);
    void reloadTextBox(int list, const ChatDataCache::Lines& lines);
    void onshowImg();
    void oncloseImg();

    // ChatWindowInput.cpp
    void sendChatMsg(const KXString& typed, ChatType tab);
    void insertCode(char letter, int number);
    void onWindowTouched();

    // ChatWindowPartners.cpp
    void openLeftwindow(unsigned char tab);
    void addPartnerList(KXNode& panel, int tab, float designY, float designHeight);
    KXListBox* partnerList() const;
    void markPartner(KXNode* item, unsigned index);
    /// Marks the partner, and on the private tab makes it the addressee.
    void selectPartner(KXNode* item, unsigned index);
    KXString selectedPartnerName() const;
    void openPartnerPopup(KXNode& item);
    void word_sysClicked(KXCheckBox* box);
    void openChatFriendsListClicked();
    void openadd_PrivateChat_ObjClicked();
    void sendAddprivateChat_objClicked(KXButton* button);
    void onSelectChatTarGetClicked(KXButton* button);
    void onaddFriendsClicked();
    void onaPrivatechatClicked();
    std::vector<KXString> ownLineSpeakers() const;
    void onPartnerSourcePicked(KXNode* menu);
    void onNickInputEnded(KXButton* button);
    void onLuaReCallFriendName(LuaReCall* carrier);

    // ChatWindowMenus.cpp
    /// Shows the one menu that may report to this controller.
    menuList* openMenu(const std::vector<KXString>& labels);
    void forgetMenu();
    void copyClickedLine();
    void whisperTo(const KXString& name);
    void onSelectFunction();
    void onClickedShow(KXButton* button);
    void onSelectImageClicked();
    void onImageSelected(KXButton* button);
    void onClickSelectChannel();
    void onClickChannelButton(KXButton* button);
    void onClickWndCloss();

    // ChatWindowSettings.cpp
    void onChannelSwitchClicked(KXButton* button);
    void onClickColor(KXButton* swatch);
    void chooseColor(int index);

    /// Where the window stands while no keyboard is up.
    engine::Point m_restPosition;
    int m_currentTab = ChatList::World;
    std::array<engine::Ref<KXTextBox>, ChatList::ChannelCount> m_textBoxes;
    std::array<ChatDataCache::Lines, ChatList::ChannelCount> m_ownLines;
    engine::Ref<KXEdit> m_input;
    engine::Ref<KXEdit> m_partnerInput;
    engine::Ref<KXNode> m_tabHighlight;
    engine::Ref<KXButton> m_currentTabButton;
    engine::Ref<KXNode> m_selectedPartner;
    unsigned m_selectedPartnerIndex = 0;
    engine::Ref<KXWindow> m_channelPopup;
    engine::Ref<menuList> m_menu;
    std::vector<KXString> m_offeredSpeakers;
    stringObj m_clickedName;
    bool m_badgeShrunk = false;
    bool m_awaitsFriendName = false;
};
