#pragma once

#include "Support/EngineTest.h"
#include "UI/Core/KXBaseScene.h"

/// An EngineTest with an empty KXBaseScene running.
class UiTest : public EngineTest {
public:
    UiTest();

    static KXNode& ui() { return *KXBaseScene::getRunningScene()->getUINode(); }
    static KXNavigationController& navigation() { return *KXBaseScene::getRunningScene()->getNavigationController(); }

    /// Places a widget on the UI node and runs a frame, after which it takes touches in drawing order.
    template <class Widget> Widget* show(Widget* widget, engine::Point at)
    {
        widget->setPosition(at);
        ui().addChild(widget);
        step();
        return widget;
    }

    /// A new handler id for a script function that notes each call as "name(arguments)", and returns `result`.
    int recordingHandler(const std::string& name, int result = 0);
    /// The calls noted since the last time, separated by spaces.
    std::string takeCalls();
};
