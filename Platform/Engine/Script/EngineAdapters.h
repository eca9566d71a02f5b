#pragma once

#include "Engine/Actions/Actions.h"
#include "Engine/Script/BindingSupport.h"

// The members of Engine.pkg that are more than a plain call.

namespace Actions = engine::act;

inline void Object__retain(Object* self)
{
    engine::handles::retain(*self);
}

inline void Object__release(Object* self)
{
    engine::handles::release(*self);
}

/// A widget that only wraps a timer may be declared as one, and must not be taken for it.
inline ProgressTimer* realTimer(void* self)
{
    return dynamic_cast<ProgressTimer*>(static_cast<Node*>(self));
}

inline void ProgressTimer__setPercentage(void* self, float percentage)
{
    if (ProgressTimer* timer = realTimer(self))
        timer->setPercentage(percentage);
}

inline float ProgressTimer__getPercentage(void* self)
{
    const ProgressTimer* timer = realTimer(self);
    return timer ? timer->getPercentage() : 0;
}
