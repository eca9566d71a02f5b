/*
 * Turns the news of a GL surface into either the launch of the game or the recovery of its
 * graphics. Whether the director's view is already attached decides between the two, and a first
 * surface without a positive size is logged and refused.
 */
#include "App/Entry.h"

#include "App/GameApplication.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Notifications.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"
#include "KX/KXMainScene.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

void launch(int width, int height)
{
    View& view = director().view();
    view.setFrameSize({width, height});
    engine::log("*****setFrameWidthAndHeight w=%d h=%d", width, height);

    const Size design = designSizeFor(width, height);
    engine::log("setFrameWidthAndHeight- w1=%d h1=%d", static_cast<int>(design.width), static_cast<int>(design.height));
    view.setDesignSize(design);

    Application::run(std::make_unique<GameApplication>());
}

void recoverContext()
{
    engine::log("the GL context was created anew");
    renderer().contextLost();
    notifications::post("event_come_to_foreground");
    s_need_to_reflash_map_texture = true;
}

} // namespace

Size designSizeFor(int width, int height)
{
    // A surface of 1920 x 1080 halves to 540, is raised to 640, and gets a width of 1137.8 rounded
    // up to 1138. The height must not be 0, as it divides the width.
    const auto designHeight = static_cast<float>(std::clamp(height / 2, 640, 800));
    return {std::ceil(static_cast<float>(width) / static_cast<float>(height) * designHeight), designHeight};
}

void initRenderer(int width, int height)
{
    // Tested before the size, which recovery does not use.
    if (director().view().isAttached())
        recoverContext();
    else if (width > 0 && height > 0)
        launch(width, height);
    else
        logError("cannot launch on a surface of %d x %d", width, height);
}
