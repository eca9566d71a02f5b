/*
 * Builds a modal window from a skin, a title and a close button, and ends it by taking it out of
 * its parent. init() creates the button and the frame, then setContentSize() lays out the parts.
 * While the window is shown its touch handlers clear the shared set, and a release either fires
 * the touched callbacks or may remove the window. onExit() fires the close callbacks first and
 * lets go of a bound controller last.
 */
#include "UI/Core/KXWindow.h"

#include "App/Support/KXAnimationHelp.h"
#include "App/Support/UiScale.h"
#include "Engine/Scene/Director.h"
#include "UI/Core/KXWindowController.h"
#include "UI/Widgets/KXCloseButton.h"

#include <climits>

using namespace engine;

namespace KXEngine {
namespace {

// In design units.
constexpr Point kCloseButtonInset{2, 16};
/// From the window's top left.
constexpr Point kTitleCentre{73, 24};
constexpr float kTitleFontSize = 18;

constexpr float kCloseButtonTouchScale = 1.5f;

} // namespace

const KXRuntimeClass classKXWindow{"KXWindow", sizeof(KXWindow), &classKXNode};

KXWindow::KXWindow() = default;
KXWindow::~KXWindow() = default;

KXWindow* KXWindow::window()
{
    return makeWidget<KXWindow>();
}

bool KXWindow::init()
{
    // The image is looked up before the base is initialised, so a failed lookup does not use up
    // the single permitted init().
    const char* closeImage = uiResourcePath("kernal/close-selected.png");
    if (!closeImage || !KXNode::init())
        return false;

    m_closeButton = makeWidget<KXCloseButton>();
    m_closeButton->setBackgroundImage(closeImage);
    m_closeButton->setSelectedImage(closeImage);
    m_closeButton->setAnchorPoint({1, 0.5f});
    m_closeButton->setTouchRectScale(kCloseButtonTouchScale, kCloseButtonTouchScale);
    m_closeButton->setSelectorOnButtonClicked(this, &KXWindow::onCloseClicked);
    // The highest z draws the button over its siblings and, as touches are served in reverse
    // drawing order, offers it a touch before them and the window.
    addChild(m_closeButton, INT_MAX, kCloseButtonTag);

    m_frame = WidgetSkin::stock("Window", "Window");
    setTouchEnabled(true);
    // The base init() set the size past this override, so button and frame still have to be laid
    // out. The qualified call keeps a subclass's override from running before its parts exist.
    KXWindow::setContentSize(getContentSize());
    return true;
}

void KXWindow::setContentSize(const Size& size)
{
    KXNode::setContentSize(size);
    // The anchor is the middle of the button's right edge. If setPoint() returned the inset
    // unchanged, a window of 300 by 200 would put that point at (298, 184).
    if (m_closeButton)
        m_closeButton->setPosition(Point(size.width, size.height) - setPoint(kCloseButtonInset));
    // The title tile is sized in pixels, while the frame takes points and converts them itself.
    m_title.setSize(size * director().contentScale());
    m_frame.resize(size);
}

void KXWindow::setTitle(const char* text)
{
    setTitle(text, kWidgetFont, getFontSize(kTitleFontSize));
}

void KXWindow::setTitle(const char* text, const char* /*font*/, float size, const Color& color)
{
    showTitle(Picture::fromText(text, size), textTint(color));
}

void KXWindow::setTitleWithImage(const char* path)
{
    showTitle(Picture::fromFile(path), Color::white());
}

void KXWindow::setTitleWithImage(const char* path, const Rect& rect)
{
    showTitle(Picture::fromFile(path, rect), Color::white());
}

void KXWindow::showTitle(const Picture& picture, Color color)
{
    const float scale = director().contentScale();
    // A new tile replaces the old one, so colour, size and position must all be set again. An
    // empty picture brings a null texture, which is how null text removes the title.
    m_title = KXTile(picture.texture(), picture.pixelRect());
    m_title.setColor(color);
    m_title.setSize(getContentSize() * scale);
    m_title.setPosition(setPoint(kTitleCentre) * scale - picture.pixelRect().size.center());
}

void KXWindow::setCloseButtonVisibled(bool visible)
{
    if (m_closeButton)
        m_closeButton->setVisible(visible);
}

// The new target takes the place of onCloseClicked(), so the window is then neither removed nor
// sent back unless the target does it.
void KXWindow::setCloseButtonSelector(Object* target, KXButton::ClickCallback::Member member)
{
    if (m_closeButton)
        m_closeButton->setSelectorOnButtonClicked(target, member);
}

void KXWindow::setBindWndCtrl(KXWindowController* controller)
{
    // Null is ignored rather than taken as a release; only releaseBindWndCtrl() lets go of the
    // controller.
    if (controller)
        m_leavingController = controller;
}

void KXWindow::releaseBindWndCtrl()
{
    const Ref<KXWindow> keepAlive(this); // the controller holds its window in turn
    m_leavingController.reset();
}

void KXWindow::removeAllChildrenWithCleanup(bool cleanup)
{
    // Removing a child changes the list, so the loop walks a copy, whose references also keep the
    // children alive meanwhile.
    const auto snapshot = children();
    for (const Ref<Node>& child : snapshot) {
        if (child.get() != m_closeButton.get())
            removeChild(child, cleanup);
    }
}

void KXWindow::onExit()
{
    // A close callback may drop the last other reference, yet the tag, the base call and the
    // controller are still needed after it.
    const Ref<KXWindow> keepAlive(this);
    m_onClose(this);
    m_luaOnClose.call(getTag());
    KXNode::onExit();
    releaseBindWndCtrl();
}

void KXWindow::cleanup()
{
    KXNode::cleanup();
    releaseBindWndCtrl(); // the animation that would have done so is gone
}

void KXWindow::draw()
{
    // This hides the title along with the frame; the children, such as the close button, are drawn
    // separately.
    if (!m_frameVisible)
        return;
    m_frame.draw();
    m_title.draw();
}

void KXWindow::touchesEnded(TouchSet& touches)
{
    // One touch decides for the whole set. A hidden window returns before clearing, so widgets
    // below still get the touches.
    const Touch* touch = touches.any();
    if (!touch || !isShown())
        return;
    touches.clear();

    if (containsTouch(*touch)) {
        m_onTouched(this);
        m_luaOnTouched.call(getTag());
    } else if (m_closesOnOutsideTouch) {
        setTouchEnabled(false);
        removeFromParentAndCleanup(true);
    }
}

void KXWindow::onCloseClicked()
{
    m_closeButton->setMusicPath("closeWindow.mp3");
    if (m_startedByNavigation)
        m_onBack(this);
    else
        removeFromParentAndCleanup(true);
}

} // namespace KXEngine
