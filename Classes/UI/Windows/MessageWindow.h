#pragma once

#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"

namespace KXEngine {
class KXImage;
class KXLabel;
class KXTextBox;
} // namespace KXEngine

/// A modal box of fixed size with a message in markup. It reports once and removes itself.
class MessageWindow : public KXDragNode {
public:
    using ResultCallback = engine::Callback<KXNode*>;

    /// Any other type shows no button.
    enum Type : int { kOneButton = 1, kTwoButtons = 2, kTimed = 3 };
    /// The window's tag while it reports. A timed window gives kConfirmed when it runs out and kCancelled for a tap.
    enum Result : int { kCancelled = 0, kConfirmed = 1, kUnanswered = 5 };

    MessageWindow();
    ~MessageWindow() override;

    static MessageWindow* windowWithContentType(const char* text, int type);
    bool init() override;

    void setWindowType(int type);
    /// Lays the window out for its type, which restarts a timed window's countdown.
    void ajustWindow();
    /// The size stays fixed.
    void setContentSize(const engine::Size& size) override;
    /// Icons are 0 to 2. Call it before setContent(), which leaves room for the icon.
    void setImgType(int type);
    void setContent(const char* text);
    void setAutoClose(float seconds);

    void setReturnSelector(engine::Object* target, ResultCallback::Member member) { m_onResult = {target, member}; }
    /// Called with the result, but never with kUnanswered.
    void luaSetYesOrNoClicked(int handler) { m_luaOnResult.reset(handler); }

    void onExit() override;
    void touchesBegan(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesMoved(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override { eatWhileShown(touches); }

private:
    static constexpr int kNoIcon = 3;

    KXButton* addButton(const char* titleKey, KXButton::ClickCallback::Member onClick);
    KXTextBox* addTextBox(const char* text, float designX, engine::Size designSize);
    void onClickOk();
    void onClickCancel();
    void onTimeToClose();
    void endWindow(Result result);

    int m_type = 0;
    int m_imageType = kNoIcon;
    float m_secondsLeft = 0;
    ResultCallback m_onResult;
    engine::LuaHandler m_luaOnResult;

    engine::Ref<KXButton> m_okButton;
    engine::Ref<KXButton> m_cancelButton;
    engine::Ref<KXLabel> m_countdown;
    engine::Ref<KXImage> m_icon;
    engine::Ref<KXTextBox> m_textBesideIcon;
    engine::Ref<KXTextBox> m_plainText;
};
