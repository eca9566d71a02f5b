/*
 * Shows one choice with an image, a background and a text, and reports each change of its state to
 * a delegate. It does not deselect other buttons; that is left to the delegate.
 */
#include "UI/Controls/KXRadioButton.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXRadioButton{"KXRadioButton", sizeof(KXRadioButton), &classKXNode};

KXRadioButton* KXRadioButton::newKXRadioButton()
{
    return makeWidget<KXRadioButton>();
}

void KXRadioButton::setDescribe(const char* text, const char*, float size, const Color& color)
{
    replaceDescription(text, size, color);
}

void KXRadioButton::onSelect(bool selected)
{
    // The delegate may release the button while it handles the report.
    const Ref<KXRadioButton> keepAlive(this);
    setSelect(selected);
    if (!m_delegate)
        return;
    if (selected)
        m_delegate->onRadioButtonSelected(this);
    else
        m_delegate->onRadioButtonUnSelected(this);
}

void KXRadioButton::draw()
{
    KXNode::draw();
    if (isSelect())
        mark().draw({}, descriptionTint());
    background().draw({}, descriptionTint());
    drawDescription();
}

} // namespace KXEngine
