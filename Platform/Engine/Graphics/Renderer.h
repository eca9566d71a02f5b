#pragma once

#include "Engine/Graphics/Quad.h"
#include "Engine/Graphics/Texture.h"

#include <span>

namespace engine {

class View;

/// Draws everything as quads through one batch, which goes to GL when the texture, blend or scissor changes.
/// Coordinates are those of the current transform: inside Node::draw(), the node's own.
class Renderer {
public:
    void beginFrame(const View& view);
    void endFrame();

    /// Use TransformScope.
    void pushTransform(const Affine& local);
    void popTransform();
    /// From current coordinates to world space.
    const Affine& transform() const { return m_transforms.back(); }

    /// Limits drawing to a rectangle in world space, within the limits pushed before.
    void pushScissor(const Rect& world);
    void popScissor();
    /// The part of the world that can be drawn on now.
    const Rect& visibleRect() const { return m_scissors.back(); }

    /// A null texture is plain white.
    void drawQuads(Texture* texture, std::span<const Quad> quads, Blend blend = {});
    void drawQuad(Texture* texture, const Quad& quad, Blend blend = {}) { drawQuads(texture, {&quad, 1}, blend); }
    /// See Quad::of. An empty rectangle draws nothing.
    void drawTexture(Texture& texture, const Rect& destination, const Rect& source, Color tint = Color::white());

    /// Shapes take colours that are not premultiplied.
    void fillRect(const Rect& rect, Color color);
    void fillCircle(Point center, float radius, Color color);
    void drawLine(Point from, Point to, float width, Color color);

    /// Forgets every GL object without deleting it; each is made again when next needed.
    void contextLost();
    /// When off, frames are batched and counted as usual but GL is never called, so no context is needed.
    void setRasterising(bool on) { m_rasterising = on; }
    bool isRasterising() const { return m_rasterising; }

    /// Of the last finished frame.
    unsigned drawCalls() const { return m_lastDrawCalls; }
    /// What the surface holds now.
    Image readPixels() const;

private:
    friend Renderer& renderer();
    friend class Texture;
    Renderer();

    void flush();
    void submit();
    void createGlObjects();
    void applyScissor() const;
    void discardTexture(unsigned name, unsigned context);

    std::vector<Affine> m_transforms;
    std::vector<Rect> m_scissors;
    std::vector<Quad> m_batch;
    Ref<Texture> m_batchTexture;
    Blend m_batchBlend;
    Ref<Texture> m_white;

    Size m_surfaceSize;
    Affine m_worldToSurface;
    unsigned m_context = 1;
    unsigned m_program = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    std::vector<unsigned> m_discardedTextures;
    unsigned m_drawCalls = 0;
    unsigned m_lastDrawCalls = 0;
    bool m_rasterising = true;
};

Renderer& renderer();

/// Draws in a local space for as long as it lives.
class TransformScope {
public:
    explicit TransformScope(const Affine& local) { renderer().pushTransform(local); }
    TransformScope(const TransformScope&) = delete;
    ~TransformScope() { renderer().popTransform(); }
};

} // namespace engine
