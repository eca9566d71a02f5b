#pragma once

#include "Engine/Core/Geometry.h"

#include <string>

namespace engine {

/// The surface that the app gives us, and the app's own controls on top of it.
class View {
public:
    /// In pixels. Until a design size is set, points are pixels.
    void setFrameSize(Size pixels);
    Size frameSize() const { return m_frameSize; }
    /// False before the first frame size.
    bool isAttached() const { return m_frameSize.width > 0; }

    /// The design area is scaled evenly until it covers the surface, and centred on it.
    void setDesignSize(Size points) { m_designSize = points; }
    Size designSize() const { return m_designSize; }

    /// Surface pixels per point.
    float scale() const;
    /// From points to pixels. Being centred, it holds for y up and for y down alike.
    Affine designToSurface() const;

    void showKeyboard(int keyboardType, int returnKeyType);
    void hideKeyboard();
    void showMessageBox(const std::string& message, const std::string& title);
    void close();

private:
    Size m_frameSize;
    Size m_designSize;
};

} // namespace engine
