#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXSortObject.h"

#include <memory>

namespace KXEngine {

class KXMainScene;

/// Something that stands on a map. It is no node: the map scene draws it. Map coordinates count from the map's top
/// left, y down.
class KXSceneElement : public KXSortObject {
public:
    using ClickCallback = engine::Callback<KXSceneElement*>;

    /// Not kept alive. It stays set after the element has been removed, and is null once that scene is gone.
    KXMainScene* getMainScene() const { return m_mainScene ? *m_mainScene : nullptr; }
    void setMainScene(KXMainScene* scene);

    const engine::Point& getPosition() const { return m_position; }
    /// Stores the position and makes its y the sort key.
    virtual void setPosition(const engine::Point& position);
    /// Goes through the form above.
    virtual void setPosition(int x, int y) { setPosition(engine::Point(x, y)); }

    /// What the element covers, in map coordinates; empty until a subclass sets it.
    const engine::Rect& getFrameRect() const { return m_frameRect; }
    engine::Rect getFrameRectInPixels() const;

    int getFlag() const { return m_flag; }
    void setFlag(int flag) { m_flag = flag; }
    bool getVisibled() const { return m_visible; }
    virtual void setVisibled(bool visible) { m_visible = visible; }

    /// Called when the element joins a scene. Overrides call the base, which sets the started flag.
    virtual void startup() { m_started = true; }
    /// Called when it leaves. The base clears the flag and cancels every timer, so it may start afresh.
    virtual void cleanup();
    bool isStarted() const { return m_started; }
    /// In the map layer's space, y up. Only called while the element is visible.
    virtual void draw() {}

    void setSelectorOnClick(engine::Object* target, ClickCallback::Member member) { m_onClick = {target, member}; }
    /// The handler gets the tag.
    void luaSetSelectorOnClick(int handler) { m_luaOnClick.reset(handler); }
    /// Calls the member if there is one and the element is visible, and otherwise the Lua handler.
    void click();

protected:
    void setFrameRect(const engine::Rect& rect) { m_frameRect = rect; }
    /// For copying subclasses: takes the scene, position, frame, key, tag, flag and visibility.
    void copyElementFrom(const KXSceneElement& source);

private:
    std::shared_ptr<KXMainScene* const> m_mainScene;
    engine::Point m_position;
    engine::Rect m_frameRect;
    int m_flag = 0;
    bool m_visible = true;
    bool m_started = false;
    ClickCallback m_onClick;
    engine::LuaHandler m_luaOnClick;
};

} // namespace KXEngine
