/*
 * Makes a window-sized coloured group or a horizontally centred line of text, and returns null
 * where no node came about.
 */
#include "Battle/Novice/NoviceStage.h"

#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXLabel.h"

using namespace engine;
using namespace hud;

namespace novice {

KXNode* addScreen(Color color, int tag)
{
    KXNode* screen = addGroup(gameRoot(), windowSize(), {.tag = tag});
    if (screen)
        screen->setBackgroundColor(color);
    return screen;
}

KXLabel* addLine(KXNode* screen, const char* text, float aboveMiddle, int tag)
{
    KXLabel* label = addLabel(screen, text, 15, {.anchor = Point(), .tag = tag});
    // The anchor is the corner, so a label 200 wide starts 100 left of the middle.
    if (label)
        label->setPosition(windowSize().center() + Point(-label->getContentSize().width / 2, aboveMiddle));
    return label;
}

} // namespace novice
