#pragma once

#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/NodeBuilding.h"

/// What the sources of the chat window share.
namespace chatwindow {

/// The children of the window; the small numbers are elements of its layout.
struct Tag {
    enum : int {
        SendButton = 10,
        PartnerChoice = 11,
        PartnerPanel = 13,
        ChannelChoice = 20,
        MessagePanel = 22,
        LeftPanel = 9100,
        FirstTextBox = 9200,
        FriendsPopup = 9304,
        NewPartnerPopup = 9305,
        Badge = 9700,
        TabBar = 9800,

        /// In the channel choice.
        ChannelLabel = 12,
        /// In the message panel.
        InputBar = 21,
    };
};

/// The layouts of the window's package. A panel is tagged with its layout.
struct Layout {
    enum : int { Emotes = 9001, Switches = 9011, Colors = 9012, PartnerName = 9014 };
};

/// Controls lie above the panels, and what pops up above those.
inline constexpr int kControlZ = 100;
inline constexpr int kPopupZ = 101;

inline constexpr engine::Color kShade{0, 0, 0, 160};
inline constexpr engine::Color kOrange{255, 132, 0, 123};

/// Images are resource names; without them a titled button wears the standard skin. The font size is a design size.
struct ButtonLook {
    const char* image = nullptr;
    const char* pressedImage = nullptr;
    float fontSize = 0;
    engine::Color color = KXButton::kDefaultTitleColor;
};

/// `title` may be null.
void dress(KXButton& button, const ButtonLook& look, const char* title = nullptr);
KXButton* makeButton(const ButtonLook& look, const char* title, engine::Object* target,
                     KXButton::ClickCallback::Member onClick);
/// A panel with the nine-slice frame of that name.
KXDragNode* addFramed(KXNode* parent, const char* frame, const engine::Rect& design, int tag = engine::Node::kNoTag);
/// The image of a tab's title.
void setTabTitle(KXButton& button, bool selected);

} // namespace chatwindow
