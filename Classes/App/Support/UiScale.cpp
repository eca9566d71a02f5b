/*
 * Converts between design units and engine points, and sorts screens into device types. The device
 * type comes from the surface's pixels, and the UI scale from that type and the content scale.
 * Type, UI scale and special scales are each worked out once and then kept, while the screen size
 * is read anew on each call. The node functions apply the conversions to a node's position and
 * size.
 */
#include "App/Support/UiScale.h"

#include "Engine/Scene/Director.h"

using namespace engine;

namespace {

constexpr Size kStandardWindow{960, 640};

unsigned deviceTypeOf(Size pixels)
{
    // The larger type must be tested first, because such a surface also passes the next test. 1280
    // x 768 is Wide, and 720 x 1280 is Standard.
    if (pixels.width >= 1280 && pixels.height >= 800)
        return DeviceType::Large;
    if (pixels.width >= 1280 && pixels.height >= 720)
        return DeviceType::Wide;
    return DeviceType::Standard;
}

Point specialScale()
{
    const Size window = director().winSize();
    if (currentDeviceType() != DeviceType::Standard || window == Size(480, 320) || isIphone5())
        return {1, 1};
    // A window of 1024 x 768 gives about 1.07 across and 1.2 down, so the two factors may differ.
    return {window.width / kStandardWindow.width, window.height / kStandardWindow.height};
}

} // namespace

unsigned currentDeviceType()
{
    // The surface that the app handed over, not the design size: points say nothing of how fine the screen is.
    static const unsigned type = deviceTypeOf(director().view().frameSize());
    return type;
}

const Point& uiScale()
{
    // Where the content scale doubles everything already, the UI scale must not do so again.
    static const Point scale =
        currentDeviceType() == DeviceType::Standard && director().contentScale() == 2 ? Point(1, 1) : Point(2, 2);
    return scale;
}

int getScreenWidth()
{
    return static_cast<int>(director().winSize().width);
}

int getScreenHeight()
{
    return static_cast<int>(director().winSize().height);
}

bool isIphone5()
{
    return director().winSize().width == 568;
}

float getSpecialScaleX()
{
    static const float scale = specialScale().x;
    return scale;
}

float getSpecialScaleY()
{
    static const float scale = specialScale().y;
    return scale;
}

float getFontSize(float designSize)
{
    // On a standard device, size 12 becomes 12 * 1 * 2 = 24 at content scale 1 and 12 * 2 * 1 = 24
    // at content scale 2.
    return designSize * director().contentScale() * uiScale().x;
}

Point setPoint(const Point& design)
{
    return {design.x * uiScale().x, design.y * uiScale().y};
}

Point getPoint(const Point& real)
{
    return {real.x / uiScale().x, real.y / uiScale().y};
}

Size setRealSize(const Size& design)
{
    return {design.width * uiScale().x, design.height * uiScale().y};
}

Size getRealSize(const Size& real)
{
    return {real.width / uiScale().x, real.height / uiScale().y};
}

Rect setRealRect(const Rect& design)
{
    return {setPoint(design.origin), setRealSize(design.size)};
}

Rect getRealRect(const Rect& real)
{
    return {getPoint(real.origin), getRealSize(real.size)};
}

Rect getRealRectForItem(const Rect& real)
{
    // Dividing the whole size by x is enough as long as both members of the scale are equal.
    return {getPoint(real.origin), real.size / uiScale().x};
}

Rect setRealRectForItem(const Rect& real)
{
    return getRealRectForItem(real);
}

void setNodePostion(Node* node, const Point& design)
{
    if (node)
        node->setPosition(setPoint(design));
}

Point getNodePostion(const Node* node)
{
    return node ? getPoint(node->getPosition()) : Point();
}

void setNodeContentSize(Node* node, const Size& design)
{
    if (node)
        node->setContentSize(setRealSize(design));
}

Size getNodeContentSize(const Node* node)
{
    return node ? getRealSize(node->getContentSize()) : Size();
}
