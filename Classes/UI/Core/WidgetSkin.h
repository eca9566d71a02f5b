#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"
#include "KX/KXEngine.h"

namespace KXEngine {

class KXNineSliceSprite;

/// A nine-slice background that a widget draws itself. One whose files are missing is empty and draws nothing.
class WidgetSkin {
public:
    WidgetSkin();
    /// From resolved paths.
    WidgetSkin(const char* imagePath, const char* slicePath);
    WidgetSkin(WidgetSkin&&) noexcept;
    WidgetSkin& operator=(WidgetSkin&&) noexcept;
    ~WidgetSkin();

    /// The toolkit's own art: "kernal/<image>.png" with "kernal/<slices>.ini".
    static WidgetSkin stock(const char* image, const char* slices);

    explicit operator bool() const { return m_sprite != nullptr; }
    /// In points.
    void resize(const engine::Size& size);
    void draw() const;

private:
    engine::Ref<KXNineSliceSprite> m_sprite;
};

} // namespace KXEngine
