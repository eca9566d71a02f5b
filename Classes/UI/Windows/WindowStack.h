#pragma once

#include "Engine/Core/Singleton.h"
#include "UI/Core/KXBaseScene.h"

// Shortcuts to the widgets and windows of the running scene. Without one they give null and do nothing.

KXNode* runningUIRoot();
/// That of the game scene, whichever scene runs; null before it is made.
KXNode* gameSceneUIRoot();

KXNavigationController* getCurentSceneNavigationController();
KXWindowController* getCurentSceneWindowController(int tag);
KXWindow* getCurentSceneWindow(int tag);
bool isWindControllerExistence(int tag);

KXWindow* getTopWindow();
void setTopWindowVisible(bool visible);

/// Both are animated.
void removeWindowCtrl(KXWindowController* controller);
void removeAllWindwoController();

/// Windows that open by their tag alone. The scripts build all of those, so none is made here.
class ControllerFactory : public engine::Object, public engine::Singleton<ControllerFactory> {
public:
    KXWindowController* generateControllerByTag(int /*tag*/) const { return nullptr; }
    bool isControllerExists(int tag) const { return isWindControllerExistence(tag); }
};
