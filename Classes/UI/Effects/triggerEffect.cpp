/*
 * Lays a frame animation over the running scene's UI root, looping or played once. The
 * createShowedEffect() overloads meet in show(), which has createEffectAni() fill a new widget and
 * then adds it to the root. From there on the tag is the handle: stopShowedEffect() removes by it,
 * and one-shots share kOneShotTag, which the animation's completion callback uses.
 */
#include "UI/Effects/triggerEffect.h"

#include "Armature/Lookface/LookfaceParser.h"
#include "Engine/Scene/Director.h"
#include "KX/KXAnimation.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Windows/WindowStack.h"

#include <climits>

using namespace engine;

triggerEffect::triggerEffect() = default;

triggerEffect::~triggerEffect()
{
    if (m_oneShot)
        m_oneShot->setSelectorOnComplete(nullptr, nullptr); // a script may keep the animation playing
}

triggerEffect* triggerEffect::createShowedEffect(unsigned group, unsigned index, const Point& position)
{
    return show(group, index, kOneShotTag, position, true);
}

triggerEffect* triggerEffect::createShowedEffect(unsigned group, unsigned index, int tag, const Point& position)
{
    return show(group, index, tag, position, false);
}

triggerEffect* triggerEffect::createShowedEffect(unsigned group, unsigned index)
{
    return createShowedEffect(group, index, director().winSize().center());
}

triggerEffect* triggerEffect::createShowedEffect(unsigned group, unsigned index, int tag)
{
    return createShowedEffect(group, index, tag, director().winSize().center());
}

triggerEffect* triggerEffect::show(unsigned group, unsigned index, int tag, Point position, bool oneShot)
{
    KXNode* root = runningUIRoot();
    triggerEffect* effect = makeWidget<triggerEffect>();
    if (!root || !effect->createEffectAni(group, index, position, oneShot))
        return nullptr;
    // INT_MAX is the highest z-order there is, so siblings with a lower one stay underneath.
    root->addChild(effect, INT_MAX, tag);
    return effect;
}

void triggerEffect::stopShowedEffect(int tag)
{
    if (KXNode* root = runningUIRoot())
        root->removeChildByTag(tag);
}

bool triggerEffect::init()
{
    if (!KXNode::init())
        return false;
    setFrameType(EnumFrameTypeRound);
    setFrameVisibled(true);
    return true;
}

bool triggerEffect::createEffectAni(unsigned group, unsigned index, const Point& position, bool oneShot)
{
    // Looked up before anything is added, so a failure leaves the widget empty and show() returns
    // null.
    KXAnimation* animation = LookfaceParser::getSingleton()->getAnimationByIndex(group, index);
    if (!animation)
        return false;
    KXAnimationNode* node = KXAnimationNode::nodeWithAnimation(animation);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(position);
    addChild(node, 0, kAnimationTag);

    if (oneShot) {
        // Kept so that the destructor can clear the callback set below, whose target is this
        // effect. A looping effect sets none.
        m_oneShot = animation;
        animation->setLoopCount(1);
        animation->setSelectorOnComplete(this, &triggerEffect::onAniRunEnd);
    }
    return true;
}
