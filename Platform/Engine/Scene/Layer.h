#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A node that can take touches. A new layer has the window's size and a centred anchor that its position ignores.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    /// The layer is registered while touch is enabled and it is running.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// By default, as a standard delegate of priority 0.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    /// For standard delegates. All share one set, which may have been emptied by those served earlier.
    virtual void touchesBegan(TouchSet&) {}
    virtual void touchesMoved(TouchSet&) {}
    virtual void touchesEnded(TouchSet&) {}
    virtual void touchesCancelled(TouchSet&) {}

    /// For targeted delegates: whether to claim a touch that begins, and each later phase of a claimed one.
    virtual bool claimTouch(const Touch&) { return false; }
    virtual void claimedTouchChanged(TouchPhase, const Touch&) {}

private:
    friend class TouchDispatcher;

    struct Registration {
        static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

        std::size_t slot = kNoSlot;
        std::uint64_t stamp = 0;
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        std::vector<int> claimedTouches;
    };

    bool m_touchEnabled = false;
    Registration m_registration;
};

} // namespace engine
