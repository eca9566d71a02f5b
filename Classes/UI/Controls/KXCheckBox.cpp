/*
 * Draws a box, a mark over it while selected, and a text, and passes each selection on to a native
 * listener and then to a Lua handler. The font name given with a text is not used.
 */
#include "UI/Controls/KXCheckBox.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXCheckBox{"KXCheckBox", sizeof(KXCheckBox), &classKXNode};

KXCheckBox* KXCheckBox::box()
{
    return makeWidget<KXCheckBox>();
}

KXCheckBox* KXCheckBox::boxWithDescribe(const char* text, const char* font, float size, const Color& color)
{
    KXCheckBox* made = box();
    made->setDescribe(text, font, size, color);
    return made;
}

void KXCheckBox::setDescribe(const char* text, const char*, float size, const Color& color)
{
    if (getDescribe() != text)
        replaceDescription(text, size, color);
}

void KXCheckBox::setSelectorOnButtonClicked(Object* target, ClickCallback::Member member)
{
    m_onClick = {target, member};
}

void KXCheckBox::onSelect(bool selected)
{
    // Either listener may release the box, and the tag is still read after the first has run.
    const Ref<KXCheckBox> keepAlive(this);
    setSelect(selected);
    m_onClick(this);
    m_luaOnClick.call(getTag(), selected ? 1 : 0);
}

void KXCheckBox::draw()
{
    KXNode::draw();
    background().draw({});
    if (isSelect())
        mark().draw({});
    drawDescription();
}

} // namespace KXEngine
