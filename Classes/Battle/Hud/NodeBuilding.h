#pragma once

#include "UI/Widgets/NodeBuilding.h"

namespace KXEngine {
class KXAnimationNode;
class KXArmatureNode;
} // namespace KXEngine

/// What battle overlays need on top of the general builders, by the same rules.
namespace hud {

using namespace nodes;

inline constexpr const char* kFont = "宋体";

/// The UI root of the game scene.
KXNode* gameRoot();
KXNode* runningRoot();

/// Centred unless the place says otherwise. Without a movement it plays the skeleton's first.
KXArmatureNode* addSkeleton(KXNode* parent, const std::string& name, const std::string& movement, const Place& place);

struct Frames {
    int id = 0;
    /// 0 for the same as `id`.
    int subId = 0;
    /// 0 for the animation's own rate.
    float fps = 0;
    bool once = false;
};
/// Centred unless the place says otherwise.
KXAnimationNode* addFrameAnimation(KXNode* parent, const Frames& frames, const Place& place);

} // namespace hud
