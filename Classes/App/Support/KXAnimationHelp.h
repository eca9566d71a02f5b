#pragma once

#include "App/Support/Resources.h"
#include "Engine/Core/Singleton.h"

namespace KXEngine {

/// The widgets' way to the resource lookup.
class KXAnimationHelp : public engine::Singleton<KXAnimationHelp> {
public:
    /// See resolveResource().
    KXString* getRealUIResourcePath(const char* name, bool primary, bool keepName) const
    {
        return resolveResource(name, primary, keepName);
    }
};

/// The full path of a widget's art, or null.
inline const char* uiResourcePath(const char* name)
{
    const KXString* path = KXAnimationHelp::getSingleton()->getRealUIResourcePath(name, true, false);
    return path ? path->getData() : nullptr;
}

} // namespace KXEngine
