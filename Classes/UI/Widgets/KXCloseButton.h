#pragma once

#include "UI/Widgets/KXButton.h"

namespace KXEngine {

/// A window's close button. A finger that moves on it counts as released, so a hasty swipe closes the window too.
class KXCloseButton : public KXButton {
public:
    void touchesMoved(engine::TouchSet& touches) override { touchesEnded(touches); }
};

} // namespace KXEngine
