/*
 * Ties a layer's touch registration to its life in the scene. It registers on entering with touch
 * enabled, or when touch is enabled while it runs, and is withdrawn on exit, on disabling and on
 * destruction.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Director.h"

namespace engine {

Layer::Layer()
{
    Node::setContentSize(director().winSize());
    Node::setAnchorPoint({0.5f, 0.5f});
    setPositionIgnoresAnchor(true);
}

Layer::~Layer()
{
    // The dispatcher keeps a bare pointer, which must not outlive the layer.
    director().touchDispatcher().removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (!enabled)
        director().touchDispatcher().removeDelegate(this);
    else if (isRunning())
        registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher()
{
    director().touchDispatcher().addStandardDelegate(this, 0);
}

void Layer::onEnter()
{
    // Before the children, which lie on top.
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit()
{
    Node::onExit();
    director().touchDispatcher().removeDelegate(this);
}

} // namespace engine
