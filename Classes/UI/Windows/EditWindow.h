#pragma once

#include "UI/Core/FrameWindow.h"

/// A prompt with one text field. It reports whenever it leaves the scene, alike for OK and for the close button.
class EditWindow : public FrameWindow {
public:
    using EndCallback = engine::Callback<KXNode*>;

    EditWindow();
    ~EditWindow() override;

    static EditWindow* editWnd();
    bool init() override;
    /// Adds it to the running scene.
    void addToCurWnd();

    /// What was typed into the window that left the scene last.
    static const char* getContentText() { return m_strContent.c_str(); }

    void setEdiEndSelector(engine::Object* target, EndCallback::Member member) { m_onEnd = {target, member}; }
    /// Called with the tag.
    void luaSetReturnSelector(int handler) { m_luaOnEnd.reset(handler); }

    void onClickClose(KXButton*) override { removeFromParentAndCleanup(); }
    void onExit() override;

private:
    void addField();
    void addOkButton();
    void addPrompt();
    void onClickOk() { removeFromParentAndCleanup(); }

    static inline std::string m_strContent;

    engine::Ref<KXEdit> m_field;
    EndCallback m_onEnd;
    engine::LuaHandler m_luaOnEnd;
};
