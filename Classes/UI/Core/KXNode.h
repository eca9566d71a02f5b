#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Script/LuaHandler.h"
#include "UI/Core/KXRuntimeClass.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KXEngine {

extern const KXRuntimeClass classKXNode;

/// The font name that widgets use unless told otherwise.
inline constexpr const char* kWidgetFont = "MarkerFelt-Wide";

/// The base of every widget.
///
/// Widgets with touch enabled are served in reverse drawing order, and all see one set of touches: a widget keeps a
/// touch from those below it by clearing the set. They are still called then, so that they can end a gesture.
///
/// A widget that has no parent at the first tick after its construction loses its actions and timers.
class KXNode : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    KXNode();

    static KXNode* node();
    /// Gives the widget the window's size, anchored by its lower left corner. Fails when called again.
    bool init() override;

    virtual const KXRuntimeClass* getRuntimeClass() const { return &classKXNode; }
    bool isKindOfClass(const KXRuntimeClass* record) const;

    const engine::Color& getBackgroundColor() const { return m_backgroundColor; }
    virtual void setBackgroundColor(const engine::Color& color) { m_backgroundColor = color; }

    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    engine::Rect contentRect() const { return {{}, getContentSize()}; }
    engine::Point worldOrigin() const { return convertToWorldSpace({}); }

    // Tree

    using Layer::addChild;
    /// Takes widgets only; any other node is ignored. See addEngineChild().
    void addChild(engine::Node* child, int z, int tag) final;
    /// Adds a node that need not be a widget, directly below this one.
    void addEngineChild(engine::Node* child, int z = 0, int tag = kNoTag) { Layer::addChild(child, z, tag); }
    KXNode* getChildByTag(int tag) override;
    /// The children as callers of addChild() know them: for a scroll box, its content.
    virtual const std::vector<engine::Ref<engine::Node>>& getChildren() const { return children(); }

    // Script content: opaque bytes that layouts, the server and the markup attach to a widget.

    /// Null or empty data leaves the previous content.
    void setScriptContent(const void* data, unsigned size);
    /// Empty when there is none. Good until the content is replaced.
    std::string_view getScriptContent() const { return m_scriptContent; }

    template <class Record> void setScriptRecord(const Record& record)
    {
        static_assert(std::is_trivially_copyable_v<Record>);
        setScriptContent(&record, sizeof record);
    }

    /// The content read as a record; nothing when it is too short.
    template <class Record> std::optional<Record> scriptRecord() const
    {
        static_assert(std::is_trivially_copyable_v<Record>);
        if (m_scriptContent.size() < sizeof(Record))
            return std::nullopt;
        Record record;
        std::memcpy(&record, m_scriptContent.data(), sizeof record);
        return record;
    }

    // Clip: the viewport, in world space, of the scroll box around this widget. It moves down one level a frame.

    bool isClipEnabled() const { return m_clip.has_value(); }
    engine::Rect getClipRect() const { return m_clip.value_or(engine::Rect()); }
    bool isClippedAway(const engine::Touch& touch) const { return m_clip && !m_clip->contains(touch.location); }
    /// Whether a touch lies within the content rectangle, clipped or not.
    bool containsTouch(const engine::Touch& touch) const;

    void doCleanupIfNotBeAdded();
    /// For a widget that is meant to live without a parent.
    void undoCleanupIfNotBeAdded();

    /// As a standard delegate of kTouchPriority.
    void registerWithTouchDispatcher() override;
    void visit() override;
    /// Fills the background.
    void draw() override;

protected:
    /// Where every form of addChild() ends.
    virtual void addWidget(KXNode& child, int z, int tag);
    void setClipRect(const engine::Rect& world);
    /// For modal widgets.
    void eatWhileShown(engine::TouchSet& touches) const;

private:
    void handClipDown();

    engine::Color m_backgroundColor;
    bool m_initialised = false;
    bool m_clipDirty = false;
    std::optional<engine::Rect> m_clip;
    std::string m_scriptContent;
};

/// The body of a factory: an autoreleased T, or null when `initialise(T&)` fails.
template <class T, class Initialise> T* makeWidget(Initialise initialise)
{
    T* widget = engine::makeAutoreleased<T>();
    return initialise(*widget) ? widget : nullptr;
}

template <class T> T* makeWidget()
{
    return makeWidget<T>([](T& widget) { return widget.init(); });
}

} // namespace KXEngine
