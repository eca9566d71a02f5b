/*
 * Holds what is needed to make an image and turns it into a GL texture when it is bound.
 * Construction makes no GL call; bind() creates and uploads once per context number, and otherwise
 * only binds and updates the filter. The destructor hands the GL name to the renderer, along with
 * the context it belongs to.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Graphics/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

std::size_t liveTextures = 0;

} // namespace

Texture::Texture(Size size, Painter painter, Image pixels)
    : m_size(size), m_painter(std::move(painter)), m_pendingPixels(std::move(pixels))
{
    ++liveTextures;
}

Texture::Texture(const Image& image) : Texture({image.width, image.height}, [image] { return image; }) {}

Texture::~Texture()
{
    --liveTextures;
    if (m_name != 0)
        renderer().discardTexture(m_name, m_context);
}

void Texture::setSmooth(bool smooth)
{
    m_filterDirty |= smooth != m_smooth;
    m_smooth = smooth;
}

std::size_t Texture::liveTextureCount()
{
    return liveTextures;
}

void Texture::bind(unsigned context)
{
    // m_context starts at 0 and the renderer's count at 1, so the first bind uploads too. After a
    // lost context the old name is simply overwritten.
    const bool upload = m_context != context;
    if (upload)
        glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);

    if (upload) {
        // The given pixels are moved out by the first upload, so they take no more memory; later
        // uploads ask the painter.
        Image image = m_pendingPixels.pixels.empty() ? m_painter() : std::exchange(m_pendingPixels, {});
        if (image.pixels.empty())
            image = Image(1, 1); // its file has gone; an incomplete texture would draw black
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_context = context;
    }
    // The exchange stands first so that an upload clears the flag as well.
    if (std::exchange(m_filterDirty, false) || upload) {
        const GLint filter = m_smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

} // namespace engine
