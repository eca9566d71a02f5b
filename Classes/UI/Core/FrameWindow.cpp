/*
 * Builds a framed, centred panel that closes through its button or through a touch released
 * outside it. Both ways remove the node from its parent, and onExit then reports to the return
 * handler, so the script hears of removal by other code as well. Touches that end while the window
 * is shown are cleared, whether inside or outside.
 */
#include "UI/Core/FrameWindow.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Engine/Scene/Director.h"

using namespace engine;

namespace {

constexpr Size kDefaultSize{130, 140};
constexpr Point kCloseButtonInset{4, 4};

} // namespace

FrameWindow* FrameWindow::frameWnd()
{
    return makeWidget<FrameWindow>();
}

bool FrameWindow::init()
{
    if (!KXDragNode::init())
        return false;
    setFrameType(EnumFrameTypeLine);
    setFrameVisibled(true);
    setTouchEnabled(true);
    // The button must exist before the window is sized, because setContentSize is what places it.
    addCloseButton();
    // Scaled twice: that is the size for which scripts lay out the content.
    setNodeContentSize(this, setRealSize(kDefaultSize));
    return true;
}

void FrameWindow::addCloseButton()
{
    const KXString* normal = resolveResource("img/Btn2110.png");
    const KXString* selected = resolveResource("img/Btn2111.png");
    if (!normal || !selected)
        return;
    m_closeButton = KXButton::button();
    m_closeButton->setBackgroundImage(normal->getData());
    m_closeButton->setSelectedImage(selected->getData());
    m_closeButton->setAnchorPoint({1, 1});
    m_closeButton->setSelectorOnButtonClicked(this, &FrameWindow::onClickClose);
    addChild(m_closeButton);
}

void FrameWindow::setContentSize(const Size& size)
{
    KXDragNode::setContentSize(size);
    if (m_closeButton)
        m_closeButton->setPosition(Point(size.width, size.height) - setPoint(kCloseButtonInset));
    setAnchorPoint({0.5f, 0.5f});
    // A new size discards any position set earlier.
    setPosition(director().winSize().center());
}

void FrameWindow::setCloseBtnVisible(bool visible)
{
    if (m_closeButton)
        m_closeButton->setVisible(visible);
}

void FrameWindow::onClickClose(KXButton*)
{
    if (isTouchEnabled())
        removeFromParentAndCleanup(true);
}

void FrameWindow::onExit()
{
    // The script handler may release the last reference, and the base onExit still has to run.
    const Ref<FrameWindow> keepAlive(this);
    m_onReturn.call(getTag());
    KXDragNode::onExit();
}

void FrameWindow::touchesEnded(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!touch || !isShown())
        return;
    touches.clear();

    // The exchange lets only the first outside touch close the window until setOutSpaceClickClose
    // turns the flag on again.
    if (containsTouch(*touch)) {
        m_onTouched.call(getTag());
    } else if (std::exchange(m_closesOnOutsideTouch, false)) {
        setTouchEnabled(false);
        removeFromParentAndCleanup(true);
    }
}
