#include "KX/KXTexture2D.h"

namespace KXEngine {

bool KXTexture2D::initWithString(const char* text, const char*, float fontSize)
{
    m_run = engine::font::renderGlyphs(text ? text : "", fontSize);
    return !m_run.cells.empty();
}

engine::Texture* KXTexture2D::emptyTexture()
{
    static auto* texture = new engine::Texture(engine::Image(1, 1));
    return texture;
}

} // namespace KXEngine
