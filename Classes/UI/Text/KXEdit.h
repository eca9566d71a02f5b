#pragma once

#include "UI/Core/Delegates.h"
#include "UI/Core/Picture.h"
#include "UI/Text/InputWidget.h"

namespace KXEngine {

extern const KXRuntimeClass classKXEdit;

/// A field for typing one line. The caller sets its size. Lengths count characters, not bytes.
class KXEdit : public InputWidget {
public:
    static KXEdit* edit();
    static KXEdit* editWithFont(const char* font, float size);
    bool init() override;
    bool initWithFont(const char* font, float size);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXEdit; }

    /// Ignores null, and is not held to the limits.
    void setContentText(const char* text);
    const char* getContentText() override { return m_text.c_str(); }
    /// Shown faintly while the edit is empty.
    void setPlaceHolder(const char* text);

    unsigned getCharCount() const { return m_charCount; }
    unsigned getMaxCharCount() const { return m_maxCharCount; }
    void setMaxCharCount(unsigned count) { m_maxCharCount = count; }
    /// Once typing has begun, the input cannot end with fewer.
    unsigned getMinCharCount() const { return m_minCharCount; }
    void setMinCharCount(unsigned count) { m_minCharCount = count; }
    bool getIsPasswordText() const { return m_password; }
    void setIsPasswordText(bool password) { m_password = password; }
    /// Takes only insertions that start with a digit.
    bool getIsNumberText() const { return m_digitsOnly; }
    void setIsNumberText(bool digitsOnly) { m_digitsOnly = digitsOnly; }

    const engine::Color& getBottomColor() const { return m_bottomColor; }
    void setBottomColor(const engine::Color& color) { m_bottomColor = color; }
    const engine::Color& getFontColor() const { return m_fontColor; }
    void setFontColor(const engine::Color& color) { m_fontColor = color; }

    void setDelegate(KXEditDelegate* delegate) { m_delegate = delegate; }
    KXEditDelegate* getDelegate() const { return m_delegate; }
    /// Called with the tag.
    void luaSetSelectorOnBeginInput(int handler) { m_onBegin.reset(handler); }
    void luaSetSelectorOnEndInput(int handler) { m_onEnd.reset(handler); }
    /// Called with (tag, bytes, text); returning 1 refuses the text.
    void luaSetSelectorOnInsertText(int handler) { m_onInsert.reset(handler); }
    /// Called with (tag, bytes before the deletion, what is left), or (tag, 0, "") when nothing is.
    void luaSetSelectorOndeleteText(int handler) { m_onDelete.reset(handler); }

    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    void visit() override;
    void draw() override;

private:
    bool acceptsTap(const engine::Touch& touch) const override;
    void inputBegan() override;
    void inputEnded() override;

    void noteLength() const;
    bool isRefused(const Typed& typed);
    /// Gives the x at which the text ends.
    float drawText() const;
    void drawCentred(const Picture& picture, float x, engine::Color tint) const;

    std::string m_text;
    unsigned m_charCount = 0;
    unsigned m_maxCharCount = 1000;
    unsigned m_minCharCount = 0;
    bool m_password = false;
    bool m_digitsOnly = false;

    float m_fontSize = 20;
    engine::Color m_bottomColor = engine::Color::white();
    engine::Color m_fontColor = engine::Color::black();
    Picture m_textPicture;
    Picture m_placeholder;
    Picture m_star;

    KXEditDelegate* m_delegate = nullptr;
    engine::LuaHandler m_onBegin;
    engine::LuaHandler m_onEnd;
    engine::LuaHandler m_onInsert;
    engine::LuaHandler m_onDelete;
};

} // namespace KXEngine
