#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <optional>
#include <vector>

namespace engine {

class Action;
class ActionManager;

/// One element of the scene graph. y points up; rotations are degrees, clockwise.
///
/// Children are drawn by z order, then in the order of adding; those below z 0 come before their parent. A removed
/// child lives until the end of the frame, so a node may remove itself or an ancestor from any callback.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    virtual bool init() { return true; }

    // Placement

    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    /// The point, as a fraction of the content size, that stands at the position and about which the node turns.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchor; }
    Point getAnchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    /// When set, the position is that of the lower left corner, and the anchor is only the pivot.
    void setPositionIgnoresAnchor(bool ignores);

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_size; }

    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    /// Rotation x turns the node's y axis and rotation y its x axis, so rotation y = 180 mirrors it.
    void setRotation(float degrees);
    void setRotationX(float degrees);
    void setRotationY(float degrees);
    float getRotation() const { return m_rotationX; }
    float getRotationX() const { return m_rotationX; }
    float getRotationY() const { return m_rotationY; }

    /// Applied after the node's own placement.
    void setAdditionalTransform(const Affine& transform);

    virtual Affine nodeToParentTransform() const;
    virtual Affine nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return nodeToWorldTransform().inverted().apply(world); }
    /// The content rectangle in the parent's space.
    virtual Rect boundingBox() const;

    // Appearance

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    /// Colour and opacity are for subclasses to draw with; a plain node shows neither. The alpha of `tint` is unused.
    void setTint(Color tint);
    void setOpacity(std::uint8_t opacity);
    Color getTint() const { return m_tint; }
    std::uint8_t getOpacity() const { return m_tint.a; }
    /// Whether the children's tint and opacity are multiplied by this node's.
    void setCascadesTint(bool cascades);
    /// Tint and opacity (as alpha, not premultiplied) after cascading.
    Color displayedTint() const { return m_displayedTint; }

    // Tree

    virtual void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    virtual void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }

    Node* getParent() const { return m_parent; }
    /// Places a node in another's space without making it a child. The caller clears the link in time.
    void setParentLink(Node* parent) { m_parent = parent; }

    /// Ignores null, a node that has a parent already, and this node's own ancestors.
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z);
    void addChild(Node* child);
    /// With `cleanup`, the child's subtree loses its actions and timers. A node that is not a child is ignored.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup = true);
    virtual void removeFromParentAndCleanup(bool cleanup = true);
    /// The earliest added child with that tag; kNoTag finds nothing.
    virtual Node* getChildByTag(int tag);

    /// In drawing order once sortChildren() has run. Copy it before doing anything that may change it.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    void sortChildren();

    // Life in the scene

    /// Called when the node joins or leaves the running scene. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    /// Stops the actions and timers of the whole subtree.
    virtual void cleanup();

    /// Draws the node and its subtree under the renderer's current transform, unless it is invisible.
    virtual void visit();
    /// Draws the node itself, in its own space.
    virtual void draw() {}

    // Actions; they advance only while the node is running.

    void runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    unsigned runningActionCount() const;
    /// Stops the running actions; later ones are stepped by `manager` (null: by the director's).
    void setActionManager(ActionManager* manager);

protected:
    const bool* timerGate() const override { return &m_running; }

    /// True from a change of placement until nodeToParentTransform() has been asked.
    bool isTransformDirty() const { return m_transformDirty; }
    virtual void displayedTintChanged() {}

private:
    friend class ActionManager;

    ActionManager& actionManager() const;
    void refreshTint();

    Point m_position;
    Point m_anchor;
    Size m_size;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotationX = 0;
    float m_rotationY = 0;
    std::optional<Affine> m_additionalTransform;
    mutable Affine m_transform;
    mutable bool m_transformDirty = true;
    bool m_positionIgnoresAnchor = false;

    bool m_visible = true;
    bool m_running = false;
    bool m_childrenUnsorted = false;
    bool m_cascadesTint = false;
    Color m_tint = Color::white();
    Color m_displayedTint = Color::white();

    int m_tag = kNoTag;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;

    std::vector<Ref<Action>> m_actions;
    Ref<ActionManager> m_actionManager;
};

} // namespace engine
