#pragma once

#include "UI/Controls/ToggleWidget.h"

namespace KXEngine {

extern const KXRuntimeClass classKXCheckBox;

/// A box that shows a mark while it is selected.
class KXCheckBox : public ToggleWidget {
public:
    using ClickCallback = engine::Callback<KXCheckBox*>;

    static KXCheckBox* box();
    static KXCheckBox* boxWithDescribe(const char* text, const char* font, float size,
                                       const engine::Color& color = engine::Color::white());
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXCheckBox; }

    /// Does nothing when the text is the present one.
    void setDescribe(const char* text, const char* font, float size,
                     const engine::Color& color = engine::Color::white());
    /// The size is always that of the box and the text.
    void setContentSize(const engine::Size&) override { setContentSizeEx(); }

    void onSelect(bool selected) override;
    void setSelectorOnButtonClicked(engine::Object* target, ClickCallback::Member member);
    /// Called with (tag, 0 or 1).
    void luaSetSelectorOnButtonClicked(int handler) { m_luaOnClick.reset(handler); }

    void draw() override;

private:
    ClickCallback m_onClick;
    engine::LuaHandler m_luaOnClick;
};

} // namespace KXEngine
