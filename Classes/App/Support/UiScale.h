#pragma once

#include "Engine/Core/Geometry.h"

namespace engine {
class Node;
}

// Positions, sizes and font sizes are written for a design screen and become engine points through the UI scale.
// The device type and the scale are fixed when first asked for, which must not happen before the view has its size.

struct DeviceType {
    enum : unsigned { Standard = 0, Wide = 3, Large = 4 };
};

unsigned currentDeviceType();
/// Both members always hold the same value.
const engine::Point& uiScale();
inline engine::Point gUIScale()
{
    return uiScale();
}

int getScreenWidth();
int getScreenHeight();
bool isIphone5();
/// How much larger than 960 x 640 the window of a standard device is; 1 on other devices.
float getSpecialScaleX();
float getSpecialScaleY();

/// The font name that the game's own windows ask for.
inline constexpr const char* kGameFont = "宋体";

float getFontSize(float designSize);
template <class T> T gFontSizeMake(const T& designSize)
{
    return static_cast<T>(getFontSize(static_cast<float>(designSize)));
}

// "set" turns design units into points, "get" turns points into design units.

engine::Point setPoint(const engine::Point& design);
engine::Point getPoint(const engine::Point& real);
engine::Size setRealSize(const engine::Size& design);
engine::Size getRealSize(const engine::Size& real);
engine::Rect setRealRect(const engine::Rect& design);
engine::Rect getRealRect(const engine::Rect& real);
engine::Rect getRealRectForItem(const engine::Rect& real);
/// Divides like its "get" twin; the scripts' item windows are laid out for that.
engine::Rect setRealRectForItem(const engine::Rect& real);

// A null node is ignored, and has position and size 0.

void setNodePostion(engine::Node* node, const engine::Point& design);
engine::Point getNodePostion(const engine::Node* node);
void setNodeContentSize(engine::Node* node, const engine::Size& design);
engine::Size getNodeContentSize(const engine::Node* node);
