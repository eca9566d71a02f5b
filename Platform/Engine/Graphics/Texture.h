#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Image.h"

#include <functional>

namespace engine {

/// An image on the graphics card. It is uploaded when first drawn, and again after the GL context was lost.
/// Sampling clamps to the edge. Main thread only.
class Texture : public Object {
public:
    using Painter = std::function<Image()>;

    /// `painter` makes the pixels whenever they are needed; they may be finer than `size`.
    /// `pixels`, when given, serve for the first upload.
    Texture(Size size, Painter painter, Image pixels = {});
    /// Keeps the image in memory.
    explicit Texture(const Image& image);
    Texture(const Texture&) = delete;
    ~Texture() override;

    const Size& size() const { return m_size; }
    Rect bounds() const { return {{}, m_size}; }
    std::size_t byteCount() const { return static_cast<std::size_t>(m_size.width * m_size.height) * sizeof(Color); }

    /// Linear filtering, which is the default, or nearest pixel.
    void setSmooth(bool smooth);

    static std::size_t liveTextureCount();

private:
    friend class Renderer;
    void bind(unsigned context);

    Size m_size;
    Painter m_painter;
    Image m_pendingPixels;
    unsigned m_name = 0;
    unsigned m_context = 0;
    bool m_smooth = true;
    bool m_filterDirty = true;
};

} // namespace engine
