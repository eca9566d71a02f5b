#pragma once

#include "UI/Core/Delegates.h"
#include "UI/Core/KXNode.h"
#include "UI/Core/WidgetSkin.h"

namespace KXEngine {

extern const KXRuntimeClass classKXDragNode;

enum EnumFrameType : unsigned char {
    EnumFrameTypeRound = 0,
    EnumFrameTypeLine = 1,
    EnumFrameTypeListNormal = 2,
    EnumFrameTypeListSelect = 3,
    EnumFrameTypeGold = 4,
    EnumFrameTypeInputField = 5,
    EnumFrameTypeRegion = 6,
    EnumFrameTypeTip = 7,
    EnumFrameTypeRedTip = 8,
    EnumFrameTypeNone = 9,
};

/// A panel with an optional frame. With touch enabled it keeps touches that begin on it from what lies below.
/// No gesture drags a panel: its drag delegate and drag handlers are kept, but never called.
class KXDragNode : public KXNode {
public:
    ~KXDragNode() override;

    static KXDragNode* node();
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXDragNode; }

    void setContentSize(const engine::Size& size) override;
    /// EnumFrameTypeNone and unknown types leave the frame as it is.
    void setFrameType(unsigned char type);
    /// From resolved paths.
    void setFrameWithFile(const char* imagePath, const char* slicePath);
    /// Frames are hidden at first.
    void setFrameVisibled(bool visible) { m_frameVisible = visible; }
    bool getFrameVisibled() const { return m_frameVisible; }

    void setDragEnabled(bool touchEnabled, bool swallowsWhileInvisible = false);
    bool getDragEnabled() const { return isTouchEnabled(); }
    /// Whether the last touch began here, and the panel has not moved under it.
    bool isPressed() const { return m_pressed; }

    void setDelegate(KXDragNodeDelegate* delegate) { m_delegate = delegate; }
    KXDragNodeDelegate* getDelegate() const { return m_delegate; }
    void luaSetSelectorOnDragBegin(int handler) { m_onDragBegin.reset(handler); }
    void luaSetSelectorOnDragEnd(int handler) { m_onDragEnd.reset(handler); }
    void luaColseDragEnd(int handler) { m_onDragClose.reset(handler); }

    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    void draw() override;
    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet&) override { releasePress(); }
    void touchesCancelled(engine::TouchSet&) override { releasePress(); }

private:
    void setFrame(WidgetSkin frame);
    void releasePress();

    /// At most one panel holds a press at a time.
    static inline KXDragNode* s_pressHolder = nullptr;

    WidgetSkin m_frame;
    bool m_frameVisible = false;
    bool m_swallowsWhileInvisible = false;
    bool m_pressed = false;
    engine::Point m_pressOrigin;
    KXDragNodeDelegate* m_delegate = nullptr;
    engine::LuaHandler m_onDragBegin;
    engine::LuaHandler m_onDragEnd;
    engine::LuaHandler m_onDragClose;
};

} // namespace KXEngine
