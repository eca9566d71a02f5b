#pragma once

#include "KX/KXString.h"
#include "UI/Core/KXWindowController.h"
#include "UI/Text/Markup.h"

class ChatController : public KXWindowController {
public:
    static constexpr int kWindowTag = 9000;

    static ChatController* newChatController();
    /// The colour mark of an item or title kind.
    static KXString colorStr(long kind);

    /// Opens the menu for the speaker whose name was clicked.
    void addChatContentMenu(const stringObj& speaker);
};
