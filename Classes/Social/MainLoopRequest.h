#pragma once

#include "Engine/Core/Scheduler.h"

#include <atomic>

/// Asks from any thread for a call on the next frame. Requests made while one is waiting join it.
/// It must live as long as the process.
class MainLoopRequest {
public:
    explicit MainLoopRequest(void (*handler)()) : m_handler(handler) {}

    void make()
    {
        if (m_waiting.exchange(true))
            return;
        engine::runOnMainLoop([this] {
            m_waiting = false;
            m_handler();
        });
    }

private:
    void (*m_handler)();
    std::atomic<bool> m_waiting{false};
};
