// The player's choices: which channels are switched off, and the colour of their own lines.

#include "App/Support/UiScale.h"
#include "Engine/IO/Files.h"
#include "KX/KXInputStream.h"
#include "KX/KXOutputStream.h"
#include "KX/KXPath.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatWindowParts.h"
#include "UI/Controls/ToggleWidget.h"

#include <span>

using namespace chatwindow;
using namespace engine;
using namespace nodes;

namespace {

// How many of the cache's switches are saved and have a row in the panel. Loading and saving both
// loop over this count, so changing it also changes the layout of the settings file.
constexpr int kSavedSwitches = 5;

// In the panel of switches: a button and a row for each switch, and the button that opens all channels.
constexpr int kFirstSwitchTag = 2;
constexpr int kFirstRowTag = 14;
constexpr int kOpenAllTag = 19;
constexpr int kRowMarkTag = 1;

constexpr Color kSwatches[] = {
    {255, 255, 255}, {103, 103, 103}, {255, 0, 0},   {0, 255, 0},  {0, 255, 252},
    {255, 113, 8},   {255, 255, 0},   {255, 0, 192}, {0, 60, 255}, {252, 255, 180},
};
constexpr int kSwatchesPerRow = 5;
constexpr int kSwatchSide = 45;
constexpr int kSwatchPitch = 48;

KXString settingsPath()
{
    return KXPath::getSingleton()->getDownloadPath() + "Chat_ChannelSet_Info";
}

// A view into the cache's own array, not a copy, so writing through it changes the cache at once.
std::span<bool> savedSwitches()
{
    return std::span(ChatDataCache::getSingleton()->closedSwitches()).first(kSavedSwitches);
}

void showSwitches(KXNode* panel)
{
    for (int index = 0; index < kSavedSwitches; ++index) {
        KXNode* row = findNode(panel, {kFirstRowTag + index});
        // The old mark goes first, or each refresh would lay another image over it under the same
        // tag.
        removeChildren(row, {kRowMarkTag});
        addImage(row, savedSwitches()[index] ? ToggleWidget::kOffImage : ToggleWidget::kOnImage, {.tag = kRowMarkTag});
    }
}

} // namespace

// Without a file, the saved switches all start open and that state is written out; an empty file
// gives false and leaves the cache as it was.
bool ChatController::getChannelSet()
{
    if (!files::exists(settingsPath().str())) {
        std::ranges::fill(savedSwitches(), false);
        saveChannelSet();
        return true;
    }
    KXInputStream file(settingsPath());
    if (file.getSize() == 0)
        return false;
    // The order is that of saveChannelSet. Only 1 means closed; any other number counts as open.
    for (bool& closed : savedSwitches())
        closed = file.readInt() == 1;
    return true;
}

void ChatController::saveChannelSet()
{
    KXOutputStream file;
    for (const bool closed : savedSwitches())
        file.writeInt(closed);
    file.saveToFile(settingsPath());
}

void ChatController::onChannelSetClicked()
{
    KXWindow* panel = openPanel(Layout::Switches, kPopupZ, "str6032");
    const auto listenTo = [&](int tag) {
        if (auto* button = findAs<KXButton>(panel, {tag}))
            button->setSelectorOnButtonClicked(this, &ChatController::onChannelSwitchClicked);
    };
    for (int index = 0; index < kSavedSwitches; ++index)
        listenTo(kFirstSwitchTag + index);
    listenTo(kOpenAllTag);
    showSwitches(panel);
}

void ChatController::onChannelSwitchClicked(KXButton* button)
{
    if (button->getTag() == kOpenAllTag) {
        // Clears the whole array, not just the view of the first five.
        ChatDataCache::getSingleton()->closedSwitches().fill(false);
    } else {
        // Tags 2 to 6 stand for indexes 0 to 4.
        bool& closed = savedSwitches()[button->getTag() - kFirstSwitchTag];
        closed = !closed;
    }
    saveChannelSet();
    showSwitches(getWindow()->getChildByTag(Layout::Switches));
}

void ChatController::onSelectFontClicked()
{
    KXWindow* panel = openPanel(Layout::Colors, kPopupZ, "str0070");
    for (int index = 0; index < std::ssize(kSwatches); ++index) {
        // Five in a row, the next row lower: swatch 7 is in column 2 of row 1, at x 27 + 96 = 123
        // and y 68 - 48 = 20.
        const Point at(27 + kSwatchPitch * (index % kSwatchesPerRow), 68 - kSwatchPitch * (index / kSwatchesPerRow));
        KXButton* swatch = makeButton({}, nullptr, this, &ChatController::onClickColor);
        setNodeContentSize(swatch, {kSwatchSide, kSwatchSide});
        swatch->setBackgroundColor(kSwatches[index]);
        // The tag carries the index to onClickColor.
        attach(panel, swatch, {.at = setPoint(at), .tag = index});
    }
}

void ChatController::onClickColor(KXButton* swatch)
{
    chooseColor(swatch->getTag());
}

void ChatController::chooseColor(int index)
{
    // The index doubles as the colour number in the mark, and with ten swatches it stays a single
    // digit.
    ChatDataCache::getSingleton()->setColorPrefix(KXString("*") + index);
    getWindow()->removeChildByTag(Layout::Colors);
}
