#pragma once

#include "Engine/Input/TextInput.h"
#include "UI/Core/KXNode.h"
#include "UI/Text/Keyboard.h"

namespace KXEngine {

/// What the widgets that are typed in have in common: the soft keyboard, the blinking cursor, and the tap that starts
/// the input.
class InputWidget : public KXNode, public engine::TextInputDelegate {
public:
    ~InputWidget() override;

    KXKeyboardType getKeyboardType() const { return m_keyboardType; }
    void setKeyboardType(KXKeyboardType type) { m_keyboardType = type; }
    KXReturnKeyType getReturnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(KXReturnKeyType type) { m_returnKeyType = type; }
    bool getIsInputing() const { return m_inputting; }
    void showKeyboard() const;

    bool attachWithIME() override;
    bool detachWithIME() override;
    /// Saying yes is what begins and ends the input, with its events.
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;

    void onEnter() override;
    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet&) override { m_tapping = false; }

protected:
    static constexpr float kCursorWidth = 2;

    /// What one call of insertText() brings.
    struct Typed {
        /// Null is empty, and `length` cannot reach past the terminator.
        Typed(const char* text, int length);

        std::string all;
        /// What comes before the return key.
        std::string line;
        bool hasReturn() const { return line.size() < all.size(); }
    };

    /// Whether a touch there counts towards the tap that starts the input.
    virtual bool acceptsTap(const engine::Touch& touch) const = 0;
    virtual void inputBegan() = 0;
    virtual void inputEnded() = 0;

    bool isCursorLit() const { return m_inputting && m_cursorLit; }

private:
    void blink() { m_cursorLit = !m_cursorLit; }

    KXKeyboardType m_keyboardType = KXKeyboardTypeDefault;
    KXReturnKeyType m_returnKeyType = KXReturnKeyDone;
    bool m_inputting = false;
    bool m_cursorLit = false;
    bool m_tapping = false;
    engine::Point m_clipOriginAtTouch;
};

} // namespace KXEngine
