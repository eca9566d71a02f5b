#pragma once

#include "Engine/Scene/Director.h"
#include "KX/KXDraw.h"

namespace KXEngine {

/// Limits drawing, for as long as it lives, to a rectangle in world space and one pixel around it.
class ScissorScope {
public:
    explicit ScissorScope(const engine::Rect& world)
    {
        const float scale = engine::director().contentScale();
        const engine::Size pixels = world.size * scale;
        KXDraw::pushScissor({world.origin * scale - engine::Point(1, 1), {pixels.width + 2, pixels.height + 2}});
    }
    ScissorScope(const ScissorScope&) = delete;
    ~ScissorScope() { KXDraw::popScissor(); }
};

} // namespace KXEngine
