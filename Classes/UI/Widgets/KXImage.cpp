/*
 * Loads a picture from a file, or from a rectangle of one, and draws it tinted and flipped. The
 * factories and both setImage calls that take a path end in show, which swaps the picture, resets
 * the flip and takes over the picture's size. The tint is kept from one picture to the next.
 */
#include "UI/Widgets/KXImage.h"

#include "App/Support/Resources.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXImage{"KXImage", sizeof(KXImage), &classKXNode};

KXImage* KXImage::imageWithFile(const char* path)
{
    return makeWidget<KXImage>([&](KXImage& image) { return image.initWithFile(path); });
}

KXImage* KXImage::imageWithFile(const char* path, const Rect& rect)
{
    return makeWidget<KXImage>([&](KXImage& image) { return image.initWithFile(path, rect); });
}

KXImage* KXImage::imageWithResource(const char* name)
{
    const KXString* path = resolveResource(name);
    return path ? imageWithFile(path->getData()) : nullptr;
}

bool KXImage::initWithFile(const char* path)
{
    if (!init() || !setImage(path))
        return false;
    // Set only here, so an image made from a rectangle has no file to cut from, and a later
    // setImage with another path does not change the source.
    m_wholeFile = path;
    return true;
}

bool KXImage::initWithFile(const char* path, const Rect& rect)
{
    return init() && setImage(path, rect);
}

bool KXImage::setImage(const char* path)
{
    return show(Picture::fromFile(path));
}

bool KXImage::setImage(const char* path, const Rect& rect)
{
    return show(Picture::fromFile(path, rect));
}

bool KXImage::setImage(const Rect& rect)
{
    return !m_wholeFile.empty() && setImage(m_wholeFile.c_str(), rect);
}

bool KXImage::show(Picture picture)
{
    // The old picture is gone even when loading fails; the content size then stays as it was.
    m_picture = std::move(picture);
    m_transform = kUpright;
    if (!m_picture)
        return false;
    setContentSize(m_picture.size());
    return true;
}

void KXImage::setTransform(unsigned transform)
{
    if (m_picture)
        m_transform = transform;
}

void KXImage::setTransparency(float opacity)
{
    // Clamped first, so 2.0 gives 255 and 0.5 gives 127, as the fraction is cut off. All four
    // channels get the level because the pixels are premultiplied.
    const int level = opacity > 0 ? static_cast<int>(std::min(opacity, 1.0f) * 255) : 0;
    m_color = {level, level, level, level};
}

void KXImage::draw()
{
    KXNode::draw();
    m_picture.draw({}, m_color, m_transform);
}

} // namespace KXEngine
