#pragma once

#include "KX/KXInputStream.h"
#include "ScriptSupport/LayoutElement.h"
#include "UI/Core/KXNode.h"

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
};
