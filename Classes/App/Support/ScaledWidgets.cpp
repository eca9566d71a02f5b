/*
 * Converts widths and heights from design units and hands them to the set-up calls of list,
 * scroll, table and text widgets. Most go through scaledWidth() or scaledHeight(), which give
 * whole points; the page size stays a Size. The functions keep no state, but the first use of the
 * scale fixes it for good.
 */
#include "App/Support/ScaledWidgets.h"

#include "App/Support/UiScale.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Scroll/KXPageScrollBox.h"
#include "UI/Scroll/KXTable.h"
#include "UI/Text/KXTextBox.h"

#include <algorithm>

namespace {

// Clamps before the cast, because converting a negative or too large float to unsigned is
// undefined. A design size of 150 at scale 2 gives 300, and -5 gives 0.
unsigned scaled(int design, float scale)
{
    return static_cast<unsigned>(std::clamp(static_cast<float>(design) * scale, 0.0f, 1e9f));
}

unsigned scaledWidth(int design)
{
    return scaled(design, uiScale().x);
}

unsigned scaledHeight(int design)
{
    return scaled(design, uiScale().y);
}

} // namespace

KXScrollBox* setSCrollBoxWithWidthHeight(KXScrollBox* box, int width, int height)
{
    // The result of the set-up is not looked at, so the box comes back either way, unlike in
    // KXListBoxInitWithWidthHeight().
    if (box)
        box->initWithWidthHeight(scaledWidth(width), scaledHeight(height));
    return box;
}

KXListBox* KXListBoxInitWithWidthHeight(KXListBox* box, int width, int height)
{
    return box && box->initWithWidthHeight(scaledWidth(width), scaledHeight(height)) ? box : nullptr;
}

void setRealPagtSize(KXPageScrollBox* box, int width, int height)
{
    if (box)
        box->setPageSize(setRealSize({width, height}));
}

void setKXTextWithWidthHeightFont(KXTextBox* box, int width, int height, const char* font, float fontSize)
{
    if (box)
        box->initWithWidthHeightFont(scaledWidth(width), scaledHeight(height), font, fontSize);
}

KXTextBox* getBoxWithWidthHeight(int width, int height)
{
    return KXTextBox::boxWithWidthHeight(scaledWidth(width), scaledHeight(height));
}

KXText* getTextWithWidthFont(int width, const char* font, float fontSize)
{
    return KXText::textWithWidthFont(scaledWidth(width), font, fontSize);
}

void setNodeWidthForColumn(KXTable* table, int width, int column)
{
    if (table)
        table->setWidthForColumn(scaledWidth(width), column);
}

void setNodeHeightForRow(KXTable* table, int height, int row)
{
    if (table)
        table->setHeightForRow(scaledHeight(height), row);
}
