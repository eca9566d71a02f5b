#pragma once

#include "Engine/Core/Singleton.h"

class ChatProcessor : public engine::Object, public engine::Singleton<ChatProcessor> {
public:
    /// Whether the chat window is on the running scene's stack.
    bool isChating();
    /// The index of a line in the open chat window's list; -1 when it is not there.
    int getChatCopyMark(const char* line);
};
