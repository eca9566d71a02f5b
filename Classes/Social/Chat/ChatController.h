#pragma once

#include "UI/Core/KXWindowController.h"
#include "UI/Text/Markup.h"

class ChatController : public KXWindowController {
public:
    static constexpr int kWindowTag = 9000;

    /// Opens the menu for the speaker whose name was clicked.
    void addChatContentMenu(const stringObj& speaker);
};
