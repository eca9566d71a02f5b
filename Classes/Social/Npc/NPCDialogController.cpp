/*
 * Fills a window from the dialog that NPCDialogProcess holds and hands the chosen link back to it.
 * The factory function runs init, which loads the layout, puts portrait, title and text into the
 * panel and builds a list item for each task link. A selection goes to onTaskLinkClicked, which
 * closes the dialog through dismiss. The data must be complete before the window is made, since
 * init reads it only once.
 */
#include "Social/Npc/NPCDialogController.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "ScriptSupport/UIEditorParser.h"
#include "Social/Npc/NPCDialogProcess.h"
#include "UI/Core/KXNavigationController.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/ParsedNode.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Widgets/NodeBuilding.h"
#include "UI/Windows/WindowStack.h"

using namespace engine;
using namespace nodes;

namespace {

// The layout's panel, and what is in it.
constexpr int kPanelTag = 200;
constexpr int kPortraitTag = 3;
constexpr int kTitleTag = 4;
constexpr int kTextTag = 5;
constexpr int kLinksTag = 6;

constexpr Size kLinkSize{297, 30};
constexpr float kLinkIndent = 10;

void showFrameOfType(KXDragNode& panel, EnumFrameType type)
{
    panel.setFrameType(type);
    panel.setFrameVisibled(true);
}

KXNode* makeLink(const KXString& text)
{
    KXDragNode* link = KXDragNode::node();
    link->setDragEnabled(false);
    showFrameOfType(*link, EnumFrameTypeListNormal);
    setNodeContentSize(link, kLinkSize);
    attach(link, getItemTextNode(text.getData()),
           {.at = setPoint({kLinkIndent, kLinkSize.height / 2}), .anchor = kLeft});
    return link;
}

} // namespace

NPCDialogController* NPCDialogController::newNPCDialogController()
{
    auto* controller = makeAutoreleased<NPCDialogController>();
    // A failed init gives null; the object is autoreleased, so it needs no delete here.
    return controller->init() ? controller : nullptr;
}

void NPCDialogController::dismiss()
{
    KXNavigationController* navigation = getCurentSceneNavigationController();
    const KXWindowController* top = navigation ? navigation->topWindowController() : nullptr;
    // On top, the window leaves with a transition; below another, it is taken out by tag and the
    // top one stays. Without a navigation controller or a top window nothing happens.
    if (top && top->getTag() == kWindowTag)
        navigation->popWindowController(NavigateStyleLeftToRight);
    else if (top)
        navigation->removeWindowControllerByTag(kWindowTag);
}

bool NPCDialogController::init()
{
    auto* window = dynamic_cast<KXWindow*>(UIEditorParser::getSingleton()->getUIWithFile(kWindowTag));
    // False ends the setup before the window is touched, which the cast can leave null.
    if (!init(window))
        return false;
    setTag(kWindowTag);
    window->setBackgroundColor({58, 3, 21, 0});
    window->setFrameVisibled(false);

    const NPCDialogProcess& dialog = *NPCDialogProcess::getSingleton();
    auto* panel = findAs<KXDragNode>(window, {kPanelTag});
    if (panel)
        showFrameOfType(*panel, EnumFrameTypeLine);
    const std::string face = resourcePath("img/" + std::to_string(dialog.getLookFace()) + ".png");
    if (auto* portrait = findAs<KXImage>(panel, {kPortraitTag}); portrait && !face.empty())
        portrait->setImage(face.c_str());
    if (auto* title = findAs<KXLabel>(panel, {kTitleTag})) {
        title->setText(dialog.getNpcDlgTitle().getData());
        title->setColor({255, 132, 0, 123});
    }
    if (auto* text = findAs<KXTextBox>(panel, {kTextTag}))
        text->setText(dialog.getNpcDlgText().getData());
    if (auto* links = findAs<KXListBox>(panel, {kLinksTag}))
        fillLinks(*links);
    return true;
}

// Tags count task links only, starting at kFirstLinkTag, because getNpcDlgIdTask counts the same
// way. For text, link, text, link the second link gets kFirstLinkTag + 1, which leads back to the
// fourth element.
void NPCDialogController::fillLinks(KXListBox& list)
{
    list.removeAllItems();
    int tag = NPCDialogProcess::kFirstLinkTag;
    for (const NpcDialogElement& element : NPCDialogProcess::getSingleton()->getNpcDlgElement()) {
        if (element.kind != NpcDialogElement::kTaskLink)
            continue;
        KXNode* link = makeLink(element.text);
        list.addItem(link);
        link->setTag(tag++);
    }
    list.setDelegate(this);
    // A list without links takes no touches.
    list.setTouchEnabled(list.itemCount() > 0);
}

void NPCDialogController::onListBoxItemSelected(KXListBox* list, KXNode* item, unsigned)
{
    m_selectedLinkTag = item->getTag();
    if (!list->isTouchEnabled())
        return;
    // Off before the choice is passed on, so a second selection stops at the check above.
    list->setTouchEnabled(false);
    // This takes the window down and clears the dialog, so it comes last.
    NPCDialogProcess::getSingleton()->onTaskLinkClicked(item);
}
