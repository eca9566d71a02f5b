/*
 * Passes one on/off flag to both the button class and the navigation controller class.
 */
#include "App/Support/WidgetSounds.h"

#include "UI/Core/KXNavigationController.h"
#include "UI/Widgets/KXButton.h"

void setWidgetSoundsEnabled(bool enabled)
{
    KXButton::setMusicEnable(enabled);
    KXNavigationController::setMusicEnable(enabled);
}
