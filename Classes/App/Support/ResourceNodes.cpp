/*
 * Builds small display nodes from resolved images, sprite strips, animations and particle lists.
 * The functions look a resource up first and build only when it was found, so a miss ends in null
 * or, for the two holder nodes, in an empty holder. Design positions and sizes pass through the UI
 * scale on the way to a node. The title and guide tables are picked from by level and by
 * direction.
 */
#include "App/Support/ResourceNodes.h"

#include "App/Support/ResourceNames.h"
#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Armature/Lookface/LookfaceParser.h"
#include "Data/ItemProcessor.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Scene/ParticleSystem.h"
#include "KX/KXAnimationFactory.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;

namespace {

constexpr Point kCentre{0.5f, 0.5f};

/// Neighbouring digits overlap by this much.
constexpr int kDigitOverlap = 2;
// The strip holds the digits in cells 0 to 9, so NumberSymbol::First is cell 10 and Second is cell
// 11.
constexpr int kLastDigitCell = 9;

// Marks both the animation and its node inside the holder, so the child can be found by this tag.
constexpr int kEffectTag = 1;

constexpr unsigned kGuideArrowGroup = 200401;
constexpr unsigned kGuideArrowIndex = 2004;

// How far the arrow is turned, and its shift in design units from the common position in
// getGuide_node().
struct ArrowPose {
    float rotation = 0;
    Point offset;
};

/// By direction, from 1.
constexpr ArrowPose kArrowPoses[] = {
    {180, {0, -30}}, {180, {0, -30}}, {0, {0, 30}},  {0, {0, 30}},
    {90, {30, 0}},   {-90, {-30, 0}}, {90, {30, 0}}, {-90, {-30, 0}},
};

struct TitleBand {
    int lastLevel;
    unsigned animation;
};

// Must stay in ascending order of lastLevel, because the first band that reaches the level wins:
// level 41 skips 20 and 40 and takes 7004.
constexpr TitleBand kTitleBands[] = {{20, 7001}, {40, 7002}, {60, 7004}, {70, 7007},
                                     {80, 7005}, {90, 7003}, {100, 7006}};

KXImage* imageAt(const KXString* path)
{
    return path ? KXImage::imageWithFile(path->getData()) : nullptr;
}

KXAnimationNode* lookfaceAnimationNode(unsigned group, unsigned index)
{
    KXAnimation* animation = LookfaceParser::getSingleton()->getAnimationByIndex(group, index);
    return animation ? KXAnimationNode::nodeWithAnimation(animation) : nullptr;
}

// Takes the handler out of `onComplete` only once there is an animation to carry it; otherwise it
// stays with the caller's object. Without a handler the loop count is left as the factory set it.
KXNode* effectAnimationNode(int id, int sub, LuaHandler& onComplete)
{
    KXAnimation* animation =
        id != 0 && sub != 0 ? KXAnimationFactory::getSingleton()->generateAnimationById(id, sub) : nullptr;
    if (!animation)
        return nullptr;
    if (onComplete) {
        animation->setTag(kEffectTag);
        animation->setLoopCount(1);
        animation->luaSetSelectorOnComplete(onComplete.take());
    }
    return KXAnimationNode::nodeWithAnimation(animation);
}

} // namespace

KXImage* getFaceImg(unsigned id)
{
    return imageAt(getFaceImagePath(id));
}

void setItemBtnTitle(int itemTypeId, KXNode* node)
{
    // The cast also turns a null node into null, so one test covers both cases.
    auto* button = dynamic_cast<KXButton*>(node);
    if (!button)
        return;
    Rect rect;
    if (const KXString path = ItemProcessor::getItemImagePath(itemTypeId, rect); !path.isEmpty())
        button->setTitle(path.getData(), setRealRect(rect));
}

// Lays the digits out from left to right, each one step further. With cells 20 wide, 305 gets a
// content width of 3 * 18 = 54 and its digits at x = 0, 18 and 36.
KXNode* getNumImage(const char* atlas, unsigned number, int cellWidth, int cellHeight, int symbol)
{
    const KXString* path = resolveResource(atlas);
    if (!path)
        return nullptr;

    const std::string digits = std::to_string(number);
    const int count = static_cast<int>(digits.size());
    KXNode* node = KXNode::node();
    node->setContentSize({count * (cellWidth - kDigitOverlap), cellHeight});

    const auto addCell = [&](int cell, int slot) {
        KXImage* image = KXImage::imageWithFile(path->getData(), Rect(cell * cellWidth, 0, cellWidth, cellHeight));
        // A cell that cannot be loaded leaves a gap, and the other digits keep their places.
        if (!image)
            return;
        const int step = static_cast<int>(image->getContentSize().width) - kDigitOverlap;
        image->setAnchorPoint({0, 0.5f});
        image->setPosition(Point(slot * step, cellHeight / 2));
        node->addChild(image);
    };
    // From the right, so that each digit overlaps the one after it.
    for (int slot = count - 1; slot >= 0; --slot)
        addCell(digits[slot] - '0', slot);
    // Slot -1 puts the symbol one step left of x = 0, outside the content size, so the digits do
    // not move for it.
    if (number != 0 && (symbol == NumberSymbol::First || symbol == NumberSymbol::Second))
        addCell(kLastDigitCell + symbol, -1);
    return node;
}

KXDragNode* systemEffectNode(int kind, const char* file, int luaHandler, int animationId, int animationSub)
{
    // Owns the handler from the first line on, so it has an owner even when no animation is made.
    // An image never calls it.
    LuaHandler onComplete(luaHandler);
    KXNode* effect = nullptr;
    // An animation is found by its two ids, yet it too needs a `file` that is not null; the text
    // itself is not used for it.
    if (file && kind == EffectNodeKind::Image)
        effect = imageAt(resolveResource(file));
    else if (file && kind == EffectNodeKind::Animation)
        effect = effectAnimationNode(animationId, animationSub, onComplete);

    KXDragNode* holder = KXDragNode::node();
    if (effect) {
        effect->setAnchorPoint(kCentre);
        holder->addChild(effect, 0, kEffectTag);
    }
    return holder;
}

KXDragNode* getGuide_node(int /*unused*/, const char* /*unusedText*/, int direction)
{
    KXDragNode* holder = KXDragNode::node();
    setNodeContentSize(holder, {20, 20});
    if (KXAnimationNode* arrow = lookfaceAnimationNode(kGuideArrowGroup, kGuideArrowIndex)) {
        // A direction outside 1 to 8 gets the default pose, unturned and unshifted. Direction 5
        // turns the arrow by 90 and puts it at (55 + 30, 50) in design units.
        const ArrowPose pose =
            direction >= 1 && direction <= std::ssize(kArrowPoses) ? kArrowPoses[direction - 1] : ArrowPose();
        arrow->setAnchorPoint(kCentre);
        arrow->setRotation(pose.rotation);
        setNodePostion(arrow, Point(55, 50) + pose.offset);
        holder->addChild(arrow);
    }
    return holder;
}

KXAnimationNode* getWizardAniNodeWithLevel(int level)
{
    for (const TitleBand& band : kTitleBands) {
        // Levels below 1 fail for each band and levels above 100 pass the last one, so both end in
        // null.
        if (level >= 1 && level <= band.lastLevel)
            return lookfaceAnimationNode(band.animation, band.animation);
    }
    return nullptr;
}

ParticleSystem* createParticleMeteor(const char* propertyList, const char* texture)
{
    const KXString* texturePath = resolveResource(texture);
    const Ref<Dictionary> list = openPlistFile(propertyList);
    // The texture is loaded only when both files were found, so a missing list does not fill the
    // cache.
    Texture* image = texturePath && list ? textureCache().addImage(texturePath->str()) : nullptr;
    if (!image)
        return nullptr;

    // Meteor lists keep the end size and the turn rate under the keys of the spin, which they do not use.
    ParticleSettings settings = ParticleSettings::from(*list);
    // These assignments must follow from(), whose values they replace. The blend is likewise fixed
    // here, whatever the list says.
    settings.endSize = {list->number("rotationEnd"), list->number("rotationEndVariance")};
    settings.degreesPerSecond = {list->number("rotationStart"), list->number("rotationStartVariance")};
    if (settings.mode == ParticleSettings::Mode::Radius)
        settings.angle = {};
    settings.blend = Blend::additive();

    auto* system = makeAutoreleased<ParticleSystem>(settings, image);
    system->setPosition(list->number("sourcePositionx"), list->number("sourcePositiony"));
    return system;
}

void setKXAnimationTag(KXAnimation* animation, int tag)
{
    if (animation)
        animation->setTag(tag);
}

void setLuaAnimationColor(KXAnimation* animation, const Color& color)
{
    if (animation)
        animation->setColor(color);
}

IntervalAction* makeBezierBy(float seconds, const Point& end, const Point& control1, const Point& control2)
{
    // The end point comes first in this function's parameters but last in the engine's, so the
    // order changes here and in makeBezierTo().
    return act::bezierBy(seconds, control1, control2, end);
}

IntervalAction* makeBezierTo(float seconds, const Point& end, const Point& control1, const Point& control2)
{
    return act::bezierTo(seconds, control1, control2, end);
}
