/*
 * Builds the small pieces the chat window is assembled from: buttons, framed panels and tab
 * titles. makeButton creates a button and hands it to dress for its looks, while setTabTitle works
 * on a button that already exists and picks the image by its tag.
 */
#include "Social/Chat/ChatWindowParts.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "UI/Widgets/KXDragNode.h"

namespace chatwindow {

void dress(KXButton& button, const ButtonLook& look, const char* title)
{
    if (look.image)
        button.setBackgroundImage(resourcePath(look.image).c_str());
    if (look.pressedImage)
        button.setSelectedImage(resourcePath(look.pressedImage).c_str());
    if (title)
        button.setTitle(title, kGameFont, getFontSize(look.fontSize), look.color);
}

KXButton* makeButton(const ButtonLook& look, const char* title, engine::Object* target,
                     KXButton::ClickCallback::Member onClick)
{
    // Only a button with a title and no image gets the nine-slice skin; one with neither gets the
    // plain image type.
    KXButton* button = KXButton::button(look.image || !title ? EnumBtnTypeNormalImg : EnumBtnType9Atlas);
    dress(*button, look, title);
    button->setSelectorOnButtonClicked(target, onClick);
    return button;
}

KXDragNode* addFramed(KXNode* parent, const char* frame, const engine::Rect& design, int tag)
{
    KXDragNode* panel = nodes::addGroup(parent, setRealSize(design.size), {.at = setPoint(design.origin), .tag = tag});
    nodes::showFrame(panel, frame);
    return panel;
}

void setTabTitle(KXButton& button, bool selected)
{
    // Two images for each tab, the selected one first.
    constexpr int kFirstTitle = 2561;
    // Tab 3 has image 2567 when selected and 2568 otherwise.
    const int image = kFirstTitle + 2 * button.getTag() + (selected ? 0 : 1);
    button.setTitle(resourcePath("img/" + std::to_string(image) + ".pn").c_str());
}

} // namespace chatwindow
