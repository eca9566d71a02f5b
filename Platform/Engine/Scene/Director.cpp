/*
 * Drives the game one frame at a time and holds the running scene. A request to replace that scene
 * or to end is only noted when it is made, then carried out at the tail of runFrame(), after
 * drawing, so the code that asked can finish first.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Shell/Sound.h"

namespace engine {

Director& director()
{
    static auto& instance = *new Director; // objects that die with the process still reach it
    return instance;
}

Director::Director() : m_scheduler(makeRef<Scheduler>()), m_actionManager(makeRef<ActionManager>())
{
    m_scheduler->add(m_actionManager, &ActionManager::update);
}

void Director::runScene(Scene* scene)
{
    if (m_runningScene)
        m_nextScene = scene;
    else
        switchScene(scene);
}

void Director::switchScene(Scene* next)
{
    if (next == m_runningScene)
        return;
    if (m_runningScene) {
        // The assignment below may drop the last reference to the old scene, so it leaves and is
        // cleaned up before that.
        m_runningScene->onExit();
        m_runningScene->cleanup();
    }
    m_runningScene = next;
    if (next)
        next->onEnter();
}

void Director::runFrame()
{
    if (!m_animating || m_ended)
        return;

    const float elapsed = gameClock::beginFrame();
    // The game drops its managers before it asks for the end, so nothing may tick or draw in between.
    if (!m_endRequested)
        runPostedTasks();
    if (!m_endRequested)
        m_scheduler->update(elapsed);
    if (!m_endRequested)
        drawScene();
    ++m_frameCount;

    // Taken out of the member before the switch, so a runScene() call from onExit() or onEnter()
    // waits for the next frame.
    if (const Ref<Scene> next = std::move(m_nextScene))
        switchScene(next);
    drainAutoreleasePool();
    textureCache().trim();
    if (m_endRequested)
        shutDown();
}

void Director::drawScene()
{
    renderer().beginFrame(m_view);
    if (m_runningScene)
        m_runningScene->visit();
    renderer().endFrame();
}

void Director::startAnimation()
{
    m_animating = true;
    gameClock::skipPause();
}

void Director::shutDown()
{
    // Holders go before what they may hold: the scene, then pooled objects, then sprite frames,
    // then textures.
    switchScene(nullptr);
    drainAutoreleasePool();
    spriteFrameCache().removeAll();
    textureCache().removeAll();
    sound().end();
    m_ended = true;
    m_view.close();
}

} // namespace engine
