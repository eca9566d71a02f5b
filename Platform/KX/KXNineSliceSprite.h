#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"
#include "KX/KXString.h"

namespace KXEngine {

/// A frame that can take any size: its corners stay as they are, and its edges and middle stretch. It may be a child,
/// or be visited by an owner. Its anchor is the lower left corner, and at first it has the size of its image.
class KXNineSliceSprite : public engine::Node {
public:
    /// The widths of the borders that do not stretch, in pixels.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    KXNineSliceSprite(engine::Texture& texture, const Insets& insets);

    /// From the resolved paths of an image and its slice file (docs/formats.md). Autoreleased; null when either cannot
    /// be read.
    static KXNineSliceSprite* create(const KXString& imagePath, const KXString& slicePath);

    /// In pixels. Borders shrink evenly when they do not fit.
    void resize(const engine::Size& pixels);

    void draw() override;

private:
    engine::Ref<engine::Texture> m_texture;
    Insets m_insets;
};

} // namespace KXEngine
