#pragma once

#include "KX/KXInputStream.h"
#include "ScriptSupport/LayoutElement.h"
#include "UI/Core/KXNode.h"

#include <cstdint>
#include <map>

namespace KXEngine {
class KXPageHint;
class KXPageScrollBox;
} // namespace KXEngine

/// Builds the widget tree of one layout file.
class UICreater {
public:
    /// The autoreleased root widget, or null. The layouts that containers name are loaded from `package`.
    KXNode* createUI(KXInputStream& stream, int package);
    /// The widget of one element, tagged and placed but without a parent; null when it cannot be made.
    KXNode* createUI(const LayoutElement& element) const;

    /// Takes `count` widgets from what the layout now being built may still make, together with every layout that it
    /// names; false, taking nothing, when fewer are left. A few bytes of a table can name a layout that names another,
    /// each cell of each, so without a bound a small package builds for ever.
    static bool spend(std::int64_t count);
    static constexpr std::int64_t kMostWidgets = 16384;

private:
    struct Built {
        const LayoutElement* element = nullptr;
        KXNode* widget = nullptr;
        KXNode* parent = nullptr;
    };

    void build(const LayoutElement& element);
    static void attach(KXNode& widget, const Built& parent);
    static void attachHint(KXPageHint& hint, KXPageScrollBox& box, const Built& parent);

    int m_package = 0;
    std::map<int, Built> m_built;
    KXNode* m_root = nullptr;

    /// How many layouts are being built, one inside the other, and what they may still make between them.
    static inline int s_nesting = 0;
    static inline std::int64_t s_widgetsLeft = 0;
};
