/*
 * Decodes queued images one at a time on another thread. While scheduled, collect() polls the
 * running decode, hands its result to the texture cache and starts the next, until the queue is
 * empty and the handler is called.
 */
#include "KX/KXPreLoadImage.h"

#include "Engine/Graphics/TextureCache.h"

namespace KXEngine {

void KXPreLoadImage::addImage(const char* path)
{
    if (path)
        m_waiting.emplace_back(path);
}

void KXPreLoadImage::doPatchAsyncLoad()
{
    schedule(&KXPreLoadImage::collect);
}

void KXPreLoadImage::clearImages()
{
    unschedule(&KXPreLoadImage::collect);
    m_decoding = {};
    m_waiting.clear();
    m_loaded.clear();
}

void KXPreLoadImage::collect()
{
    if (m_decoding.valid()) {
        if (m_decoding.wait_for(std::chrono::seconds::zero()) != std::future_status::ready)
            return;
        if (std::optional<engine::Image> image = m_decoding.get())
            m_loaded.emplace_back(engine::textureCache().addDecoded(m_waiting.front(), std::move(*image)));
        // The path stays in front until now because addDecoded() needs it; an unreadable image is
        // dropped here too.
        m_waiting.pop_front();
    }

    if (m_waiting.empty()) {
        unschedule(&KXPreLoadImage::collect);
        m_onCompleted.call();
    } else {
        m_decoding = std::async(std::launch::async, engine::Image::load, m_waiting.front());
    }
}

} // namespace KXEngine
