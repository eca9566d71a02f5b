#pragma once

/// Switches the click sounds of buttons and the sounds of windows.
void setWidgetSoundsEnabled(bool enabled);
