#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXEngine.h"

#include <span>

namespace KXEngine {

/// Which point of a frame stands at the animation's position: its centre, or the middle of its lower edge.
enum EnumFrameAnchor : int { EnumFrameAnchorCenter = 0, EnumFrameAnchorFoot = 1 };

/// Frames of one size that follow each other through a texture, row by row.
struct KXFrameStrip {
    engine::Ref<engine::Texture> texture;
    engine::Size frameSize;
    unsigned firstFrame = 0;
    unsigned frameCount = 1;
    float framesPerSecond = 12;

    engine::Rect rectOf(unsigned frame) const;
};

/// A playing frame animation. It advances on the scheduler between start() and stop(), whether or not it is drawn.
///
/// Its position and rectangles are points in the box that drawEx() is given, from the box's top left, y down.
class KXAnimation : public engine::Object {
public:
    using CompleteCallback = engine::Callback<KXAnimation*>;
    static constexpr int kLoopForever = 0;

    KXAnimation(KXFrameStrip strip, EnumFrameAnchor anchor);

    /// Autoreleased and not started, with the same frames and settings but without callbacks.
    KXAnimation* copy() const;

    /// Plays from the first frame, unless it is playing already.
    void start();
    void stop();
    bool isPlaying() const { return m_playing; }

    /// Rates that are not above 0 are ignored.
    void setFps(float framesPerSecond);
    float getFps() const { return m_strip.framesPerSecond; }
    /// After that many rounds it rests on the last frame and reports completion. It loops for ever by default, so
    /// whoever wants the report sets a count first, usually 1.
    void setLoopCount(int count) { m_loopCount = count; }
    int getLoopCount() const { return m_loopCount; }
    void setSelectorOnComplete(engine::Object* target, CompleteCallback::Member member)
    {
        m_onComplete = {target, member};
    }
    /// The handler gets the tag.
    void luaSetSelectorOnComplete(int handler) { m_luaOnComplete.reset(handler); }

    unsigned getFramesCount() const { return m_strip.frameCount; }
    unsigned getCurFrameIndex() const { return m_frame; }
    /// Wraps round beyond the last frame.
    void setCurFrameIndex(unsigned frame);

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setTransMirror(bool mirrored) { m_mirrored = mirrored; }
    bool getTransMirror() const { return m_mirrored; }
    /// Not premultiplied: the alpha fades the animation.
    void setColor(engine::Color color) { m_color = color; }
    engine::Color getColor() const { return m_color; }

    /// The reference point: where the anchor stands.
    void setPosition(const engine::Point& position) { m_position = position; }
    const engine::Point& getPosition() const { return m_position; }
    /// The bounds around the position. Frames are not trimmed, so these are also the source frame's.
    engine::Rect getFrameRect() const;
    engine::Rect getFrameRectInPixels() const;

    /// Draws the current frame in a box of `pixels` whose lower left corner is the current origin. Each overlay, such
    /// as a piece of equipment, is laid out like the animation's own texture; those of another size are skipped.
    void drawEx(const engine::Size& pixels, std::span<const engine::Ref<engine::Texture>> overlays = {}) const;

private:
    void advance(float elapsed);

    KXFrameStrip m_strip;
    EnumFrameAnchor m_anchor;
    engine::Point m_position;
    engine::Color m_color = engine::Color::white();
    bool m_mirrored = false;
    int m_tag = 0;

    bool m_playing = false;
    int m_loopCount = kLoopForever;
    /// In frames since the start.
    double m_progress = 0;
    unsigned m_frame = 0;
    CompleteCallback m_onComplete;
    engine::LuaHandler m_luaOnComplete;
};

} // namespace KXEngine
