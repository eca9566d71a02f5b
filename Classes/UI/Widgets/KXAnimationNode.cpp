/*
 * Draws up to three frame animations as one widget, the back layer first, then the foot and the
 * main one, with child nodes on top. The main animation gives the node its size, and the side
 * layers are placed from that size when they are set, so set the main one first. A script handler
 * can wait for the main animation's end; m_listening records that the node is hooked to it.
 */
#include "UI/Widgets/KXAnimationNode.h"

#include "Engine/Scene/Director.h"
#include "KX/KXAnimation.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXAnimationNode{"KXAnimationNode", sizeof(KXAnimationNode), &classKXNode};

KXAnimationNode::KXAnimationNode() = default;

KXAnimationNode::~KXAnimationNode()
{
    // Others may hold the animation longer than this node lives, so it must not keep a callback
    // into it.
    stopListening();
    for (Ref<KXAnimation>* layer : {&m_main, &m_foot, &m_back})
        replaceLayer(*layer, nullptr);
}

KXAnimationNode* KXAnimationNode::node()
{
    return makeWidget<KXAnimationNode>();
}

KXAnimationNode* KXAnimationNode::nodeWithAnimation(KXAnimation* animation)
{
    KXAnimationNode* made = node();
    made->setAnimation(animation);
    return made;
}

void KXAnimationNode::setAnimation(KXAnimation* animation)
{
    // Has to come before the swap, as it unhooks the node from the old m_main. Setting the same
    // animation again keeps the handler.
    if (animation != m_main)
        stopListening();
    replaceLayer(m_main, animation);
    if (!animation)
        return;
    const Rect bounds = animation->getFrameRect();
    // Centres the animation and lifts its frame's bottom to 0: a y of 10 with a lower bound of -6
    // becomes 16.
    animation->setPosition({bounds.size.width / 2, animation->getPosition().y - bounds.minY()});
    // Calls the base class, because this class's own setContentSize() does nothing.
    KXNode::setContentSize(bounds.size);
}

void KXAnimationNode::setFootAnimation(KXAnimation* animation)
{
    setSideLayer(m_foot, animation);
}

void KXAnimationNode::setBackAnimation(KXAnimation* animation)
{
    setSideLayer(m_back, animation);
}

void KXAnimationNode::setSideLayer(Ref<KXAnimation>& layer, KXAnimation* animation)
{
    replaceLayer(layer, animation);
    // The middle of the top edge: (40, 100) in a node of 80 by 100.
    if (animation)
        animation->setPosition({getContentSize().width / 2, getContentSize().height});
}

// The old animation is stopped before its reference is dropped, which may destroy it. Passing the
// present one restarts it.
void KXAnimationNode::replaceLayer(Ref<KXAnimation>& layer, KXAnimation* animation)
{
    if (layer)
        layer->stop();
    layer = animation;
    if (layer)
        layer->start();
}

void KXAnimationNode::setLuaSelectorAniOnComplete(int handler)
{
    if (!m_main) {
        // The node was handed the handler, so it must release it if there is no animation to wait
        // for.
        lua::releaseHandler(handler);
        return;
    }
    m_onComplete.reset(handler);
    // One loop, so that the animation comes to an end and can report it.
    m_main->setLoopCount(1);
    m_main->setSelectorOnComplete(this, &KXAnimationNode::onAnimationComplete);
    m_listening = true;
}

void KXAnimationNode::stopListening()
{
    // The flag is set only while m_main exists, so no null check is needed, and a second call does
    // nothing.
    if (std::exchange(m_listening, false))
        m_main->setSelectorOnComplete(nullptr, nullptr);
}

void KXAnimationNode::onAnimationComplete()
{
    m_onComplete.call(getTag());
}

void KXAnimationNode::draw()
{
    const Size pixels = getContentSize() * director().contentScale();
    for (const KXAnimation* layer : {m_back.get(), m_foot.get(), m_main.get()}) {
        if (layer)
            layer->drawEx(pixels);
    }
    KXNode::draw();
}

} // namespace KXEngine
