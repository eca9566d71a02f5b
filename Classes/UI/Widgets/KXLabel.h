#pragma once

#include "UI/Core/KXNode.h"
#include "UI/Core/Picture.h"

namespace KXEngine {

extern const KXRuntimeClass classKXLabel;

/// A text that does not wrap. The label has the size of its text.
class KXLabel : public KXNode {
public:
    /// Null for a null text or font.
    static KXLabel* labelWithStringFont(const char* text, const char* font, float size);
    bool initWithString(const char* text, const char* font, float size);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXLabel; }

    /// Ignores null.
    void setText(const char* text);
    const char* getText() const { return m_text.c_str(); }

    /// Ignored while the label has no text.
    void setColor(const engine::Color& color);
    const engine::Color& getColor() const { return m_color; }
    /// The second colour is kept, but not drawn.
    void setDoubleRenderWithColor(const engine::Color& color) { m_secondColor = color; }

    void draw() override;

private:
    void render();

    std::string m_text;
    float m_fontSize = 0;
    Picture m_picture;
    engine::Color m_color = engine::Color::white();
    engine::Color m_secondColor;
};

} // namespace KXEngine
