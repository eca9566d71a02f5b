#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXEngine.h"

#include <deque>
#include <future>

namespace KXEngine {

/// Decodes images in the background and holds them in the texture cache, so that showing them later does not stall.
class KXPreLoadImage : public engine::Object, public engine::Singleton<KXPreLoadImage> {
public:
    /// A full path, or one relative to the resource roots.
    void addImage(const char* path);
    /// Loads what has been added, skipping what cannot be read, and calls the handler on a later frame.
    void doPatchAsyncLoad();
    /// Forgets the list, abandons a running load and lets go of the textures.
    void clearImages();
    /// Takes over the handler id. The handler gets no arguments.
    void luaSetSelectorOnCompleted(int handler) { m_onCompleted.reset(handler); }

private:
    void collect();

    std::deque<std::string> m_waiting;
    /// Of the first waiting image.
    std::future<std::optional<engine::Image>> m_decoding;
    std::vector<engine::Ref<engine::Texture>> m_loaded;
    engine::LuaHandler m_onCompleted;
};

} // namespace KXEngine
