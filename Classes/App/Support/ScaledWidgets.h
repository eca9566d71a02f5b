#pragma once

#include "KX/KXEngine.h"

namespace KXEngine {
class KXListBox;
class KXPageScrollBox;
class KXScrollBox;
class KXTable;
class KXText;
class KXTextBox;
} // namespace KXEngine

// Widget set-up with widths and heights in design units. Font sizes are passed on unscaled; a null widget is ignored.

KXScrollBox* setSCrollBoxWithWidthHeight(KXScrollBox* box, int width, int height);
/// The box, or null when its initialisation fails.
KXListBox* KXListBoxInitWithWidthHeight(KXListBox* box, int width, int height);
void setRealPagtSize(KXPageScrollBox* box, int width, int height);
void setKXTextWithWidthHeightFont(KXTextBox* box, int width, int height, const char* font, float fontSize);
KXTextBox* getBoxWithWidthHeight(int width, int height);
KXText* getTextWithWidthFont(int width, const char* font, float fontSize);
void setNodeWidthForColumn(KXTable* table, int width, int column);
void setNodeHeightForRow(KXTable* table, int height, int row);
