#pragma once

#include "Engine/Actions/Actions.h"
#include "UI/Core/KXNode.h"
#include "UI/Widgets/KXButton.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace KXEngine {
class KXDragNode;
class KXImage;
class KXLabel;
class KXTextBox;
} // namespace KXEngine

/// Builds and finds the widgets of screens that are made in code. Every function bears a null parent, and gives null
/// for that or for a resource that is missing, so that what would have gone into a missing node is skipped with it.
namespace nodes {

/// Anchors.
inline constexpr engine::Point kCentre{0.5f, 0.5f};
inline constexpr engine::Point kLeft{0, 0.5f};
inline constexpr engine::Point kRight{1, 0.5f};
inline constexpr engine::Point kBottom{0.5f, 0};
inline constexpr engine::Point kTop{0.5f, 1};
inline constexpr engine::Point kTopLeft{0, 1};
inline constexpr engine::Point kBottomRight{1, 0};

struct Place {
    engine::Point at = {};
    /// The widget keeps its own without one.
    std::optional<engine::Point> anchor = {};
    int tag = engine::Node::kNoTag;
    int z = 0;
    float scale = 1;
    bool visible = true;
};

engine::Size windowSize();

bool attachNode(KXNode* parent, KXNode* node, const Place& place);
template <class Widget> Widget* attach(KXNode* parent, Widget* widget, const Place& place)
{
    return attachNode(parent, widget, place) ? widget : nullptr;
}

/// An empty node that lets touches through until it is told otherwise.
KXDragNode* addGroup(KXNode* parent, engine::Size size, const Place& place);
/// Shows the nine-slice frame `name` + ".pn" and ".ini"; false when either is missing.
bool showFrame(KXDragNode* group, const std::string& name);

bool resolves(const std::string& name);
KXImage* addImage(KXNode* parent, const std::string& name, const Place& place = {});
/// Shows a rectangle of the file `name` in an image node, if `node` is one.
void cutImage(KXNode* node, const std::string& name, const engine::Rect& rect);

/// The size is a design size.
KXLabel* addLabel(KXNode* parent, const char* text, float fontSize, const Place& place,
                  engine::Color color = engine::Color::white());
/// A box of white markup.
KXTextBox* addRichText(KXNode* parent, const char* text, engine::Size size, float fontSize, const Place& place);

/// A button without its image is still made.
KXButton* addButton(KXNode* parent, const std::string& image, const Place& place);
/// An invisible button that keeps every touch on it from what lies below.
KXButton* addTouchArea(KXNode* parent, engine::Size size, const Place& place);

/// The node at a path of tags below `root`.
KXNode* findNode(KXNode* root, std::initializer_list<int> path);
template <class Widget> Widget* findAs(KXNode* root, std::initializer_list<int> path)
{
    return dynamic_cast<Widget*>(findNode(root, path));
}
void showChildren(KXNode* parent, std::initializer_list<int> tags, bool visible);
void removeChildren(KXNode* parent, std::initializer_list<int> tags);

/// Runs the actions one after the other on the node, if there is one.
void run(engine::Node* node, const std::vector<engine::FiniteTimeAction*>& actions);

} // namespace nodes
