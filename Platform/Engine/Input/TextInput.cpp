#include "Engine/Input/TextInput.h"

namespace engine {
namespace {

TextInputDelegate* attachedDelegate = nullptr;

} // namespace

TextInputDelegate::~TextInputDelegate()
{
    if (attachedDelegate == this)
        attachedDelegate = nullptr;
}

bool TextInputDelegate::attachWithIME()
{
    if (attachedDelegate == this)
        return true;
    if (attachedDelegate && !attachedDelegate->TextInputDelegate::detachWithIME())
        return false;
    if (!canAttachWithIME())
        return false;
    attachedDelegate = this;
    return true;
}

bool TextInputDelegate::detachWithIME()
{
    if (attachedDelegate != this)
        return false;
    // Detached while asking, since the answer fires events that may detach again or attach another.
    attachedDelegate = nullptr;
    if (canDetachWithIME())
        return true;
    attachedDelegate = this;
    return false;
}

TextInputDelegate* TextInputDelegate::attached()
{
    return attachedDelegate;
}

} // namespace engine
