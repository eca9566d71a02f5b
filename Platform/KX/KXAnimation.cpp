#include "KX/KXAnimation.h"

#include "Engine/Graphics/Renderer.h"
#include "KX/KXPixelSpace.h"

#include <cmath>

namespace KXEngine {

using namespace engine;

Rect KXFrameStrip::rectOf(unsigned frame) const
{
    const auto columns = static_cast<unsigned>(texture->size().width / frameSize.width);
    const unsigned cell = firstFrame + frame;
    return {{cell % columns * frameSize.width, cell / columns * frameSize.height}, frameSize};
}

KXAnimation::KXAnimation(KXFrameStrip strip, EnumFrameAnchor anchor) : m_strip(std::move(strip)), m_anchor(anchor) {}

KXAnimation* KXAnimation::copy() const
{
    auto* twin = makeAutoreleased<KXAnimation>(m_strip, m_anchor);
    twin->m_position = m_position;
    twin->m_color = m_color;
    twin->m_mirrored = m_mirrored;
    twin->m_tag = m_tag;
    twin->m_loopCount = m_loopCount;
    return twin;
}

void KXAnimation::start()
{
    if (std::exchange(m_playing, true))
        return;
    m_progress = 0;
    m_frame = 0;
    schedule(&KXAnimation::advance);
}

void KXAnimation::stop()
{
    m_playing = false;
    unschedule(&KXAnimation::advance);
}

void KXAnimation::setFps(float framesPerSecond)
{
    if (framesPerSecond > 0 && std::isfinite(framesPerSecond))
        m_strip.framesPerSecond = framesPerSecond;
}

void KXAnimation::setCurFrameIndex(unsigned frame)
{
    const unsigned wrapped = frame % m_strip.frameCount;
    m_progress += static_cast<double>(wrapped) - m_frame;
    m_frame = wrapped;
}

Rect KXAnimation::getFrameRect() const
{
    const Size size = m_strip.frameSize / pixelsPerPoint();
    const Point anchor(size.width / 2, m_anchor == EnumFrameAnchorFoot ? size.height : size.height / 2);
    return {m_position - anchor, size};
}

Rect KXAnimation::getFrameRectInPixels() const
{
    return toPixels(getFrameRect());
}

void KXAnimation::drawEx(const Size& pixels, std::span<const Ref<Texture>> overlays) const
{
    Rect target = getFrameRect();
    target.origin.y = pixels.height / pixelsPerPoint() - target.maxY();

    const Size sheetSize = m_strip.texture->size();
    Quad quad = Quad::of(target, m_strip.rectOf(m_frame), sheetSize, m_color.premultiplied());
    if (m_mirrored)
        quad.flipHorizontally();

    renderer().drawQuad(m_strip.texture, quad);
    for (Texture* overlay : overlays) {
        if (overlay && overlay->size() == sheetSize)
            renderer().drawQuad(overlay, quad);
    }
}

void KXAnimation::advance(float elapsed)
{
    m_progress += static_cast<double>(elapsed) * m_strip.framesPerSecond;
    if (m_loopCount <= kLoopForever || m_progress < static_cast<double>(m_loopCount) * m_strip.frameCount) {
        m_frame = static_cast<unsigned>(std::fmod(m_progress, m_strip.frameCount));
        return;
    }

    m_frame = m_strip.frameCount - 1;
    stop();
    m_onComplete(this);
    m_luaOnComplete.call(m_tag);
}

} // namespace KXEngine
