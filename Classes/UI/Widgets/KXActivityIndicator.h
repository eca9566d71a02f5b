#pragma once

#include "Engine/Core/Singleton.h"
#include "UI/Widgets/KXLabel.h"

namespace KXEngine {

/// Dims the screen, spins and takes every touch while the client waits for a reply.
class KXActivityIndicator : public KXNode, public engine::Singleton<KXActivityIndicator> {
public:
    static constexpr float kTimeout = 5;

    /// Closes the indicator first.
    static void purgeSingleton();

    /// Builds the dim layer and the spinner; succeeds once in a process. Without it the indicator only blocks touches.
    bool init() override;

    /// Closes by itself after kTimeout, whatever the caller expects the wait to be.
    void show(float expectedSeconds = kTimeout);
    /// Showing again restarts the time and replaces the text, which may be null.
    void showWithText(const char* text, float seconds);
    void close();
    bool isShowing() const { return getParent() != nullptr; }

    /// Off makes show() do nothing; showWithText() still works.
    void setShowAble(bool showable) { m_showable = showable; }
    bool getShowAble() const { return m_showable; }

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool claimTouch(const engine::Touch&) override { return true; }

private:
    void setText(const char* text);

    bool m_showable = true;
    float m_timeout = kTimeout;
    engine::Ref<KXLabel> m_label;
};

} // namespace KXEngine
