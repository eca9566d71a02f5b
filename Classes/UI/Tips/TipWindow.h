#pragma once

#include "KX/KXString.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"

namespace KXEngine {
class KXTextBox;
}

/// A modal tip, in one of two forms: a framed window with markup, a title and buttons; or a line across the screen
/// whose edges slide in around a short text and up to two buttons.
class TipWindow : public KXDragNode {
public:
    using TipCallback = engine::Callback<KXNode*>;

    /// The one place for a tip on a scene's UI root. A line tip elsewhere is never revealed, nor closed in time.
    static constexpr int kTipTag = 888888;
    /// The result of a window that left the scene without a click.
    static constexpr int kUnanswered = 1024;
    static constexpr int kMaxButtons = 100;

    /// The children of a line tip.
    enum LineTag : int { kYesButton = 317, kNoButton, kLowerLine, kUpperLine, kCentreImage, kLineText = 323 };

    TipWindow();
    ~TipWindow() override;

    // The window. It grows from the bottom: set the content, then the buttons, then the title.

    static TipWindow* newWindow();
    bool init() override;

    /// Markup. Every call makes the window a little wider.
    void setContent(const char* text);
    /// Two buttons to a row, tagged by index. Missing labels are empty.
    void setBtnList(const std::vector<KXString>& labels, int count);
    /// The labels are joined by "_".
    void setBtnList(const char* labels, int count);
    /// In this form a single button is centred.
    void setBtnList(const char* const* labels, int count);
    void setTitle(const char* text, bool centred = true);

    /// Called once with the window, whose tag is then the clicked button's index or kUnanswered.
    void setReturnSelector(engine::Object* target, TipCallback::Member member) { m_onReturn = {target, member}; }
    /// Called with the clicked button's index.
    void luaSetReturnSelector(int handler) { m_luaOnReturn.reset(handler); }
    void onClickedBtn(KXButton* button);

    // The line

    /// No buttons, YES, or YES and NO. The caller adds the tip to the game scene under kTipTag.
    static TipWindow* newLineTipWindow(const char* text, int buttonCount = 0);
    static TipWindow* newLineTipWindow(const char* text, const engine::Color& color, bool yes, bool no);

    /// Builds the line and starts its way in. Without buttons it closes by itself.
    void setlineNodeAction(const char* text, const engine::Color& color, bool yes, bool no);
    /// Slides the line out and removes it.
    void lineTypeAction();

    void setSetLineBtnYESSelector(engine::Object* target, TipCallback::Member member) { m_onYes = {target, member}; }
    /// Called with the button's tag. With either handler, a touch outside no longer closes the tip.
    void luaSetLineBtnYES_NO(int yesHandler, int noHandler = 0);
    void onClickedlineBtn(KXButton* button);

    // Both forms

    void setOutSpaceClose(bool closes) { m_closesOnOutsideTouch = closes; }
    /// Called with the tag for a touch outside.
    void luaSetOnCloseTipWin(int handler) { m_luaOnOutsideTouch.reset(handler); }

    void onExit() override;
    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesEnded(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesCancelled(engine::TouchSet& touches) override { eatWhileShown(touches); }

private:
    void addContentFrame();
    KXButton* addButton(const char* label, int index, engine::Size designSize);
    void setSingleButton(const char* label);
    void makeRoomForButtons(float height);
    void report(const TipCallback& listener, int result);

    bool addLineImages();
    void setlineBtn(bool yes, bool no);
    void addLineButton(LineTag tag, const char* titleKey, float designOffset);
    void setlineContent(const char* text, const engine::Color& color);
    void setLineMiddleVisible(bool visible);
    static void showlineText();
    static void closelineTipWindow();

    engine::Ref<KXTextBox> m_contentBox;
    engine::Ref<KXDragNode> m_contentFrame;
    /// The room below the content, in points.
    int m_buttonSpacing = 10;
    int m_contentHeight = 0;
    bool m_isLine = false;
    bool m_closesOnOutsideTouch = true;

    TipCallback m_onReturn;
    TipCallback m_onYes;
    engine::LuaHandler m_luaOnReturn;
    engine::LuaHandler m_luaOnOutsideTouch;
    engine::LuaHandler m_luaOnYes;
    engine::LuaHandler m_luaOnNo;
};
