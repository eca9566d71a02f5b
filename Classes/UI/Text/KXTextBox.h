#pragma once

#include "UI/Core/Delegates.h"
#include "UI/Scroll/KXScrollBox.h"
#include "UI/Text/KXText.h"

namespace KXEngine {

extern const KXRuntimeClass classKXTextBox;

/// A text flow in a viewport, for showing or for typing. It scrolls only by setOffset(), never by a finger, and its
/// extent grows with the text but never shrinks.
class KXTextBox : public KXScrollBox, public engine::TextInputDelegate {
public:
    KXTextBox();
    ~KXTextBox() override;

    static KXTextBox* boxWithWidthHeight(unsigned width, unsigned height);
    static KXTextBox* boxWithWidthHeightFont(unsigned width, unsigned height, const char* font, float size);
    bool initWithWidthHeight(unsigned width, unsigned height) override;
    virtual bool initWithWidthHeightFont(unsigned width, unsigned height, const char* font, float size);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXTextBox; }

    /// With a parser, texts are markup and bring their own colours.
    void setParserDelegate(KXTextParserDelegate* parser) { m_parser = parser; }
    KXTextParserDelegate* getParserDelegate() const { return m_parser; }

    /// All three ignore null.
    void setText(const char* text, const engine::Color& color = engine::Color::white());
    void addText(const char* text, const engine::Color& color = engine::Color::white());
    void addLine(const char* text, const engine::Color& color = engine::Color::white());
    void removeTopLine();
    void clear();

    /// Everything the box was given, markup included, with "\n" before each added line.
    const char* getText() const { return m_plainText.c_str(); }
    KXText* getTextControl() const { return m_text; }
    unsigned getLineCount() const { return m_text->lineCount(); }

    // Typing

    /// Removes the parser: typed text is plain.
    void setInputEnabled(bool enabled);
    bool getIsInputing() const { return m_text->getIsInputing(); }
    void stopInput() { m_text->detachWithIME(); }
    /// Detaches the box itself, as opposed to its text; see stopInput().
    bool closeKeyboard();

    unsigned getCharCount() const { return m_text->getCharCount(); }
    unsigned getMaxCharCount() const { return m_text->getMaxCharCount(); }
    void setMaxCharCount(unsigned count) { m_text->setMaxCharCount(count); }
    KXKeyboardType getKeyboardType() const { return m_text->getKeyboardType(); }
    void setKeyboardType(KXKeyboardType type) { m_text->setKeyboardType(type); }
    KXReturnKeyType getReturnKeyType() const { return m_text->getReturnKeyType(); }
    void setReturnKeyType(KXReturnKeyType type) { m_text->setReturnKeyType(type); }

    void setInputDelegate(KXTextBoxDelegate* delegate) { m_inputDelegate = delegate; }
    KXTextBoxDelegate* getInputDelegate() const { return m_inputDelegate; }
    /// Called with the tag.
    void luaSetSelectorOnBeginInput(int handler) { m_onBegin.reset(handler); }
    void luaSetSelectorOnEndInput(int handler) { m_onEnd.reset(handler); }
    /// Called with (tag, bytes, text).
    void luaSetSelectorOnInsertText(int handler) { m_onInsert.reset(handler); }
    /// Off leaves typed text to the insert handler, if there is one.
    void luaSetSelectorOnInsertChar(bool inserts) { m_insertsTypedText = inserts; }
    bool getTextBoxIsInsertChar() const { return m_insertsTypedText; }

    void touchesBegan(engine::TouchSet& touches) override;

private:
    friend class KXText;

    void fitExtent();
    void reportInputBegan();
    void reportInputEnded();
    /// Tells the listeners of typed text; false when it is not to be inserted.
    bool offerTypedText(const std::string& text);

    const engine::Ref<KXText> m_text;
    std::string m_plainText;
    bool m_inputEnabled = false;
    bool m_insertsTypedText = true;
    KXTextParserDelegate* m_parser = nullptr;
    KXTextBoxDelegate* m_inputDelegate = nullptr;
    engine::LuaHandler m_onBegin;
    engine::LuaHandler m_onEnd;
    engine::LuaHandler m_onInsert;
};

} // namespace KXEngine
