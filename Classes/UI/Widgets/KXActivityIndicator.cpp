/*
 * Lays a dimmed node with a spinner and an optional text over the running scene, and claims
 * touches until it is closed or times out. One instance is reused: showWithText() closes it,
 * stores the new timeout and adds it to the scene, and onEnter() then starts the timer that calls
 * close().
 */
#include "UI/Widgets/KXActivityIndicator.h"

#include "App/Support/UiScale.h"
#include "Armature/KXArmatureNode.h"
#include "Engine/Scene/Director.h"

#include <climits>

using namespace engine;

namespace KXEngine {
namespace {

constexpr Color kDimColor{0, 0, 0, 100};
constexpr float kFontSize = 15;

void centre(KXNode& node)
{
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPosition(director().winSize().center());
}

} // namespace

void KXActivityIndicator::purgeSingleton()
{
    if (KXActivityIndicator* indicator = existingSingleton())
        indicator->close();
    Singleton::purgeSingleton();
}

bool KXActivityIndicator::init()
{
    static bool builtOnce = false;
    // The flag is set only after the spinner has loaded, so a failed attempt can be repeated,
    // while a second build after a success is refused.
    if (builtOnce || !KXNode::init())
        return false;
    setBackgroundColor(kDimColor);

    KXArmatureNode* spinner = KXArmatureNode::createWithJsonFile("object_1040");
    if (!spinner)
        return false;
    spinner->playWithName("object_1040_01");
    centre(*spinner);
    addChild(spinner);
    builtOnce = true;
    return true;
}

void KXActivityIndicator::show(float /*expectedSeconds*/)
{
    if (m_showable)
        showWithText(nullptr, kTimeout);
}

void KXActivityIndicator::showWithText(const char* text, float seconds)
{
    // Takes the node out of its old parent and drops the old timer before it is added again.
    close();
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    // Must be set before the node enters the scene, because onEnter() schedules with it.
    m_timeout = seconds;
    setText(text);
    setTouchEnabled(true);
    scene->addChild(this, INT_MAX); // added after the scene's widgets, so drawn above them
}

void KXActivityIndicator::close()
{
    // A timer left over from this showing would cut the next one short.
    unschedule(&KXActivityIndicator::close);
    setTouchEnabled(false);
    removeFromParentAndCleanup(true);
}

void KXActivityIndicator::onEnter()
{
    KXNode::onEnter();
    // Started here, so that it also times out in a scene that was left and has come back with the indicator in it.
    scheduleOnce(&KXActivityIndicator::close, m_timeout);
}

void KXActivityIndicator::setText(const char* text)
{
    // The label is made on first use and kept by the reference while out of the tree. Its first
    // text is never seen, as a real one replaces it before it is added.
    if (!m_label) {
        m_label = KXLabel::labelWithStringFont("waiting", kWidgetFont, getFontSize(kFontSize));
        centre(*m_label);
    }
    if (text && *text) {
        m_label->setText(text);
        addChild(m_label);
    } else {
        m_label->removeFromParentAndCleanup(true);
    }
}

void KXActivityIndicator::registerWithTouchDispatcher()
{
    director().touchDispatcher().addTargetedDelegate(this, INT_MIN, true);
}

} // namespace KXEngine
