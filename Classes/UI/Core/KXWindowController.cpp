/*
 * Ties a window to stack events and a script handler. A check queued at construction runs
 * cleanup() if no stack has bound the controller by then. The stack reports events through
 * notify(), which runs the matching virtual hook and then the script handler.
 */
#include "UI/Core/KXWindowController.h"

#include "Engine/Core/Log.h"

namespace KXEngine {

KXWindowController::KXWindowController()
{
    scheduleOnce(&KXWindowController::cleanupIfNotTaken);
}

KXWindowController* KXWindowController::controllerWithWindow(KXWindow* window)
{
    return makeWidget<KXWindowController>([&](KXWindowController& controller) { return controller.init(window); });
}

bool KXWindowController::init(KXWindow* window)
{
    if (!window)
        return false;
    m_window = window;
    // The tag is a copy, so a later change of the window's own tag does not alter what scripts
    // receive.
    m_tag = window->getTag();
    return true;
}

void KXWindowController::cleanup()
{
    if (m_onEvent)
        engine::log("[LUA] Remove KXWindowController script handler: %d", m_onEvent.id());
    m_onEvent.reset();
    unscheduleAll();
}

void KXWindowController::cleanupIfNotTaken()
{
    if (!m_navigation)
        cleanup();
}

void KXWindowController::notify(WindowEvent event)
{
    // A hook may drop the last other reference, and the handler and tag are read after it.
    const engine::Ref<KXWindowController> keepAlive(this);
    switch (event) {
    case WindowEvent::PushEnded:
        onPushEnded();
        break;
    case WindowEvent::PopBegan:
        onPopBegan();
        break;
    case WindowEvent::AddEnded:
        onAddEnded();
        break;
    case WindowEvent::RemoveBegan:
        onRemovBegan();
        break;
    case WindowEvent::BackToSelf:
        onBackToSelf();
        break;
    }
    m_onEvent.call(m_tag, event);
}

} // namespace KXEngine
