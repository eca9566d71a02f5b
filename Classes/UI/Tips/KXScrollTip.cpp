/*
 * Runs a countdown of passes that starts when the tip enters the scene. Each pass is a move
 * followed by a call to repeatUntilAction, which takes one off the count and starts the next pass.
 * At zero the end callback runs and the tip leaves its parent.
 */
#include "UI/Tips/KXScrollTip.h"

#include "Engine/Actions/Actions.h"
#include "UI/Widgets/KXLabel.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXScrollTip{"KXScrollTip", sizeof(KXScrollTip), &classKXLabel};

KXScrollTip* KXScrollTip::boxWithWidthHeightFont(unsigned width, unsigned height, const char* font, float size)
{
    return makeWidget<KXScrollTip>(
        [&](KXScrollTip& tip) { return tip.initWithWidthHeightFont(width, height, font, size); });
}

void KXScrollTip::onEnter()
{
    // With zero passes the tip can remove itself inside runScrollAction, and setAnchorPoint still
    // needs the object afterwards.
    const Ref<KXScrollTip> keepAlive(this);
    KXTextBox::onEnter();
    runScrollAction();
    setAnchorPoint({0, 1});
}

void KXScrollTip::runScrollAction()
{
    if (m_passesLeft > 0) {
        // The target depends only on the width and the present height: a tip 200 wide goes to x
        // -200.
        const Point outOfSight(-viewportSize().width, getPositionY());
        runAction(
            act::sequence({act::moveTo(m_secondsPerPass, outOfSight), act::call([this] { repeatUntilAction(); })}));
    } else if (getParent()) {
        const Ref<KXScrollTip> keepAlive(this);
        // The callback runs while the tip still has its parent; the reference keeps the object
        // through both calls.
        m_onEnd(this);
        removeFromParentAndCleanup();
    }
}

void KXScrollTip::repeatUntilAction()
{
    if (m_passesLeft > 0)
        --m_passesLeft;
    runScrollAction();
}

} // namespace KXEngine
