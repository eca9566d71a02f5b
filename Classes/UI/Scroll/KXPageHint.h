#pragma once

#include "UI/Core/Picture.h"
#include "UI/Scroll/KXPageScrollBox.h"

namespace KXEngine {

extern const KXRuntimeClass classKXPageHint;

enum EnumPageHintType : int { EnumPgaeHintTypeHorizontal = 0, EnumPageHintTypeVertical = 1 };

/// A dot for each page of a page box, centred in the hint, with the current page marked.
class KXPageHint : public KXNode {
public:
    /// Null when a dot image is missing. Unknown types are vertical.
    static KXPageHint* hintWithType(EnumPageHintType type);
    bool initWithType(EnumPageHintType type);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXPageHint; }

    void setBoundPageScrollBox(KXPageScrollBox* box) { m_box = box; }
    KXPageScrollBox* getBoundPageScrollBox() const { return m_box; }

    void draw() override;

private:
    engine::Point dotOrigin(int page, int pageCount, bool isCurrent) const;

    engine::Ref<KXPageScrollBox> m_box;
    bool m_horizontal = true;
    Picture m_currentDot;
    Picture m_otherDot;
};

} // namespace KXEngine
