#pragma once

#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Shell/View.h"

namespace engine {

/// Runs the frame: posted tasks, actions, timers, drawing, a pending scene change, the autorelease pool.
class Director {
public:
    Scheduler& scheduler() { return *m_scheduler; }
    ActionManager& actionManager() { return *m_actionManager; }
    TouchDispatcher& touchDispatcher() { return m_touchDispatcher; }

    View& view() { return m_view; }
    /// The design resolution, in points.
    Size winSize() const { return m_view.designSize(); }
    /// Image pixels per point.
    float contentScale() const { return m_contentScale; }
    void setContentScale(float scale) { m_contentScale = scale; }

    /// Between view coordinates (y down) and world coordinates (y up); it is its own inverse.
    Point flipY(Point point) const { return {point.x, winSize().height - point.y}; }

    /// The first scene starts at once. A later one takes over at the end of the frame, and the old one is cleaned up.
    void runScene(Scene* scene);
    Scene* runningScene() const { return m_runningScene; }

    /// Does nothing while the animation is stopped or after the end.
    void runFrame();
    /// Draws the running scene without advancing anything.
    void drawScene();
    unsigned frameCount() const { return m_frameCount; }

    void startAnimation();
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }
    /// How often the app should ask for a frame.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double animationInterval() const { return m_animationInterval; }

    /// At the end of the frame, drops the scene and the caches and asks the app to quit.
    void end() { m_endRequested = true; }
    bool hasEnded() const { return m_ended; }

private:
    friend Director& director();
    Director();

    void switchScene(Scene* next);
    void shutDown();

    Ref<Scheduler> m_scheduler;
    Ref<ActionManager> m_actionManager;
    TouchDispatcher m_touchDispatcher;
    View m_view;
    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;
    double m_animationInterval = 1.0 / 60;
    float m_contentScale = 1;
    unsigned m_frameCount = 0;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
};

Director& director();

} // namespace engine
