#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXAnimation.h"

#include <map>
#include <set>

namespace KXEngine {

/// Makes frame animations from the property lists under "common/ani/" (docs/formats.md). Each call gives a new
/// autoreleased animation that is not started, or null when there is no such animation.
class KXAnimationFactory : public engine::Singleton<KXAnimationFactory> {
public:
    /// Animation `index` of "plist/<group>.plist".
    KXAnimation* generateAnimationFormPlist(int group, int index, int anchor = EnumFrameAnchorCenter);
    /// Animation `sub` of "id/<id>.plist" and of "index/<index>.plist", anchored at the foot.
    KXAnimation* generateAnimationById(int id, int sub);
    KXAnimation* generateAnimationByIndex(int index, int sub);

    /// Drops the lists and images that no animation shows any more.
    void forceRemoveUnusedAnimation();

private:
    struct Sheet {
        engine::Ref<engine::Dictionary> list;
        std::string imagePath;
    };

    KXAnimation* generate(const char* folder, int file, int key, EnumFrameAnchor anchor);
    const Sheet* findSheet(const std::string& name);

    std::map<std::string, Sheet> m_sheets;
    std::set<std::string> m_reportedMissing;
};

} // namespace KXEngine
