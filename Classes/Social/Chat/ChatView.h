#pragma once

#include "KX/KXString.h"
#include "UI/Core/KXWindowController.h"

namespace KXEngine {
class KXDataTransStream;
}

/// A window for the server's answer to a click on a title, achievement or partner link.
class ChatView : public KXWindowController {
public:
    using KXWindowController::init;
    /// Fails without the layout.
    bool init();

    void setInfo(const KXString& text);
    void showPetFightAttrInfo(KXDataTransStream& stream);
    void showTitleInfo(KXDataTransStream& stream);
    void showAchieveInfo(KXDataTransStream& stream);
};
