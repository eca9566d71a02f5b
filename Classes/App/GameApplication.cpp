/*
 * Prepares the game's services, then shows the update scene as its first scene. Leaving the screen
 * frees unused animations, ends the sound and stops the director's animation; returning starts the
 * animation and the remembered music again.
 */
#include "App/GameApplication.h"

#include "App/Support/Audio.h"
#include "App/Support/JavaBridge.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "Engine/Script/Lua.h"
#include "Engine/Shell/Sound.h"
#include "KX/KXAnimationFactory.h"
#include "Net/WSDataTransThread.h"
#include "ScriptApi/ScriptExport.h"
#include "Social/Chat/ChatProcessor.h"
#include "Update/UpdateScene.h"

using namespace engine;

namespace {

// 20 MiB, as 20 shifted left by 20 bits is 20,971,520.
constexpr std::size_t kMemoryCacheBytes = 20 << 20;
constexpr double kFramesPerSecond = 60;

} // namespace

bool GameApplication::launch()
{
    MemoryCache::initCacheSize(kMemoryCacheBytes);
    delApk();
    director().setAnimationInterval(1 / kFramesPerSecond);

    // Without a Lua state there is nothing to bind to, and the launch goes on without scripts.
    if (lua_State* scripts = lua::state())
        tolua_scriptexport_open(scripts);
    ChatProcessor::getSingleton(); // it must be listening before the second channel opens

    auto* scene = makeAutoreleased<UpdateScene>();
    scene->init();
    director().runScene(scene);
    return true;
}

void GameApplication::enterBackground()
{
    KXAnimationFactory::getSingleton()->forceRemoveUnusedAnimation();
    sound().end();
    director().stopAnimation();
    engine::log("entered the background");
}

void GameApplication::enterForeground()
{
    director().startAnimation();
    // Any slow or fast motion in force before the pause is dropped.
    director().scheduler().setTimeScale(1);
    playLastBackgroudMusc();
    if (!isNetworkConnect())
        WSDataTransThread::DefaultThread()->stopQuietly();
}
