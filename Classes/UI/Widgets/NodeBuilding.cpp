/*
 * Makes, places and finds widgets so that screens built in code can chain calls without checking
 * each result. The add functions make a widget, set it up and pass it to attach, which goes
 * through attachNode and gives null when the parent or the widget is null. That null can be the
 * parent of the next call or the root of a search, which then does nothing in turn.
 */
#include "UI/Widgets/NodeBuilding.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Engine/Scene/Director.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

using namespace engine;

namespace nodes {

Size windowSize()
{
    return director().winSize();
}

bool attachNode(KXNode* parent, KXNode* node, const Place& place)
{
    if (!parent || !node)
        return false;
    node->setPosition(place.at);
    // The position is that of the anchor point, so a widget without an anchor in its place is
    // aligned by the one it already has.
    if (place.anchor)
        node->setAnchorPoint(*place.anchor);
    node->setScale(place.scale);
    node->setVisible(place.visible);
    parent->addChild(node, place.z, place.tag);
    return true;
}

KXDragNode* addGroup(KXNode* parent, Size size, const Place& place)
{
    KXDragNode* group = KXDragNode::node();
    group->setContentSize(size);
    return attach(parent, group, place);
}

bool showFrame(KXDragNode* group, const std::string& name)
{
    const std::string image = resourcePath(name + ".pn");
    const std::string slices = resourcePath(name + ".ini");
    // Both paths are checked before the group is touched, so a frame with one file missing leaves
    // the old frame and its visibility alone.
    if (!group || image.empty() || slices.empty())
        return false;
    group->setFrameWithFile(image.c_str(), slices.c_str());
    group->setFrameVisibled(true);
    return true;
}

bool resolves(const std::string& name)
{
    return !resourcePath(name).empty();
}

KXImage* addImage(KXNode* parent, const std::string& name, const Place& place)
{
    if (!parent)
        return nullptr;
    const std::string path = resourcePath(name);
    // The name is resolved first because imageWithFile takes a finished path. An image that fails
    // to load comes back null and is caught by attach.
    return path.empty() ? nullptr : attach(parent, KXImage::imageWithFile(path.c_str()), place);
}

void cutImage(KXNode* node, const std::string& name, const Rect& rect)
{
    // The cast gives null for a null node as well as for another kind of widget, and both are
    // passed over.
    if (auto* image = dynamic_cast<KXImage*>(node))
        image->setImage(resourcePath(name).c_str(), rect);
}

KXLabel* addLabel(KXNode* parent, const char* text, float fontSize, const Place& place, Color color)
{
    KXLabel* label = KXLabel::labelWithStringFont(text, kGameFont, getFontSize(fontSize));
    // A null text gives no label; attach then turns that into a null result.
    if (label)
        label->setColor(color);
    return attach(parent, label, place);
}

KXTextBox* addRichText(KXNode* parent, const char* text, Size size, float fontSize, const Place& place)
{
    KXTextBox* box = KXTextBox::boxWithWidthHeightFont(
        static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), kGameFont, getFontSize(fontSize));
    if (!box)
        return nullptr;
    box->setParserDelegate(TextParser::getSingleton());
    box->setScrollHorizontal(false);
    box->setText(text);
    return attach(parent, box, place);
}

KXButton* addButton(KXNode* parent, const std::string& image, const Place& place)
{
    KXButton* button = KXButton::button();
    if (const std::string path = resourcePath(image); !path.empty())
        button->setBackgroundImage(path.c_str());
    return attach(parent, button, place);
}

KXButton* addTouchArea(KXNode* parent, Size size, const Place& place)
{
    KXButton* button = KXButton::button();
    button->setContentSize(size);
    button->setTouchForce(true);
    return attach(parent, button, place);
}

KXNode* findNode(KXNode* root, std::initializer_list<int> path)
{
    // Each tag is looked up among the direct children of the node found before: {3, 7} gives child
    // 7 of child 3. Once a tag is missing, root stays null to the end. An empty path gives root
    // itself.
    for (const int tag : path)
        root = root ? root->getChildByTag(tag) : nullptr;
    return root;
}

void showChildren(KXNode* parent, std::initializer_list<int> tags, bool visible)
{
    for (const int tag : tags) {
        // findNode also covers a null parent, so missing children are skipped and the others still
        // change.
        if (KXNode* child = findNode(parent, {tag}))
            child->setVisible(visible);
    }
}

void removeChildren(KXNode* parent, std::initializer_list<int> tags)
{
    if (!parent)
        return;
    for (const int tag : tags)
        parent->removeChildByTag(tag);
}

void run(Node* node, const std::vector<FiniteTimeAction*>& actions)
{
    // The sequence is built only when there is a node to run it.
    if (node)
        node->runAction(act::sequence(actions));
}

} // namespace nodes
