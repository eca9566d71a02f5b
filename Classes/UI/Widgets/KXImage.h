#pragma once

#include "UI/Core/KXNode.h"
#include "UI/Core/Picture.h"

namespace KXEngine {

extern const KXRuntimeClass classKXImage;

/// Shows an image, or a rectangle of one, at its own size.
/// Paths are resolved ones, and rectangles are in points from the image's top left.
class KXImage : public KXNode {
public:
    enum Transform : unsigned {
        kUpright = Picture::kNoFlip,
        kFlippedVertically = Picture::kFlipVertically,
        kFlippedHorizontally = Picture::kFlipHorizontally,
    };

    static KXImage* imageWithFile(const char* path);
    static KXImage* imageWithFile(const char* path, const engine::Rect& rect);
    /// From a name that still has to be looked up.
    static KXImage* imageWithResource(const char* name);
    bool initWithFile(const char* path);
    bool initWithFile(const char* path, const engine::Rect& rect);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXImage; }

    /// The new image stands upright. When it cannot be loaded, nothing is shown.
    bool setImage(const char* path);
    bool setImage(const char* path, const engine::Rect& rect);
    /// Another rectangle of the file that this image was made from. Fails, changing nothing, for an image that was
    /// made from a rectangle.
    bool setImage(const engine::Rect& rect);
    const Picture& picture() const { return m_picture; }

    /// The two flips replace each other.
    void setFlipX(bool flipped) { setTransform(flipped ? kFlippedHorizontally : kUpright); }
    void setFlipY(bool flipped) { setTransform(flipped ? kFlippedVertically : kUpright); }
    void setTransform(unsigned transform);
    unsigned getTransform() const { return m_transform; }

    /// Multiplies the premultiplied pixels as it stands: to fade, scale all four bytes.
    void setImageColor(const engine::Color& color) { m_color = color; }
    const engine::Color& getImageColor() const { return m_color; }
    /// From 0, invisible, to 1. Replaces the colour.
    void setTransparency(float opacity);

    void draw() override;

private:
    bool show(Picture picture);

    Picture m_picture;
    engine::Color m_color = engine::Color::white();
    unsigned m_transform = kUpright;
    std::string m_wholeFile;
};

} // namespace KXEngine
