#pragma once

#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"

/// A light modal window: a framed panel in the middle of the screen, with a close button.
class FrameWindow : public KXDragNode {
public:
    static FrameWindow* frameWnd();
    bool init() override;

    /// Centres the window again.
    void setContentSize(const engine::Size& size) override;
    void setOutSpaceClickClose(bool closes) { m_closesOnOutsideTouch = closes; }
    void setCloseBtnVisible(bool visible);

    /// Called with the tag when the window leaves the scene.
    void luaSetReturnSelector(int handler) { m_onReturn.reset(handler); }
    /// Called with the tag for a touch released inside.
    void luaSetSelectorOnTouched(int handler) { m_onTouched.reset(handler); }

    virtual void onClickClose(KXButton* button);

    void onExit() override;
    void touchesBegan(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesMoved(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override { eatWhileShown(touches); }

private:
    void addCloseButton();

    engine::Ref<KXButton> m_closeButton;
    bool m_closesOnOutsideTouch = true;
    engine::LuaHandler m_onReturn;
    engine::LuaHandler m_onTouched;
};
