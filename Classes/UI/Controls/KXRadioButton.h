#pragma once

#include "UI/Controls/ToggleWidget.h"

namespace KXEngine {

extern const KXRuntimeClass classKXRadioButton;

class KXRadioButtonDelegate {
public:
    virtual ~KXRadioButtonDelegate() = default;
    virtual void onRadioButtonSelected(KXNode*) {}
    virtual void onRadioButtonUnSelected(KXNode*) {}
};

/// One choice of a radio group. Its background covers its selected image, and both take the colour of its text.
class KXRadioButton : public ToggleWidget {
public:
    static KXRadioButton* newKXRadioButton();
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXRadioButton; }

    void setDescribe(const char* text, const char* font, float size,
                     const engine::Color& color = engine::Color::white());

    void onSelect(bool selected) override;
    void setDelegate(KXRadioButtonDelegate* delegate) { m_delegate = delegate; }
    KXRadioButtonDelegate* getDelegate() const { return m_delegate; }

    void draw() override;

private:
    KXRadioButtonDelegate* m_delegate = nullptr;
};

} // namespace KXEngine
