#include "UI/Windows/WindowStack.h"

namespace {

KXWindow* windowOf(const KXWindowController* controller)
{
    return controller ? controller->getWindow() : nullptr;
}

} // namespace

KXNode* runningUIRoot()
{
    const KXBaseScene* scene = KXBaseScene::getRunningScene();
    return scene ? scene->getUINode() : nullptr;
}

KXNavigationController* getCurentSceneNavigationController()
{
    const KXBaseScene* scene = KXBaseScene::getRunningScene();
    return scene ? scene->getNavigationController() : nullptr;
}

KXWindowController* getCurentSceneWindowController(int tag)
{
    KXNavigationController* stack = getCurentSceneNavigationController();
    return stack ? stack->getWindowControllerByTag(tag) : nullptr;
}

KXWindow* getCurentSceneWindow(int tag)
{
    return windowOf(getCurentSceneWindowController(tag));
}

bool isWindControllerExistence(int tag)
{
    return getCurentSceneWindowController(tag) != nullptr;
}

KXWindow* getTopWindow()
{
    const KXNavigationController* stack = getCurentSceneNavigationController();
    return stack ? windowOf(stack->topWindowController()) : nullptr;
}

void setTopWindowVisible(bool visible)
{
    if (KXWindow* window = getTopWindow())
        window->setVisible(visible);
}

void removeWindowCtrl(KXWindowController* controller)
{
    if (KXNavigationController* stack = getCurentSceneNavigationController())
        stack->removeWindowController(controller);
}

void removeAllWindwoController()
{
    if (KXNavigationController* stack = getCurentSceneNavigationController())
        stack->removeAllWindowControllers(true);
}
