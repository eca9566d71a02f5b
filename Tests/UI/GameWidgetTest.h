#pragma once

#include "ScriptApi/ScriptExport.h"
#include "Support/UiTest.h"
#include "World/CMapMgr.h"
#include "World/GameScene.h"

/// The game scene is running, and scripts have the whole API and the UI root as `ui`.
class GameWidgetTest : public UiTest {
public:
    /// Notes the tag of each widget that reports to it.
    struct Listener : engine::Object {
        std::vector<int> tags;
        void note(KXNode* widget) { tags.push_back(widget->getTag()); }
    };

    static constexpr engine::Point kScreenCorner{20, 20};

    GameWidgetTest()
    {
        CMapMgr::getSingleton()->createGameScene();
        engine::director().runScene(CMapMgr::getSingleton()->getGameScene());
        step();
        tolua_scriptexport_open(engine::lua::state());
        runLua(R"(
            ui = KXBaseScene:getRunningScene():getUINode()
            function put(widget, x, y, tag)
                widget:setPosition(x, y)
                ui:addChild(widget, 0, tag or -1)
                return widget
            end
            function res(name) return _RES("", name):getData() end)");
    }

    ~GameWidgetTest() override { ui().removeAllChildrenWithCleanup(); } // while the listener still lives

    /// The widget that the tags lead to from the UI root; null when it is missing or of another class.
    template <class Widget = KXNode> static Widget* find(std::initializer_list<int> tags)
    {
        KXNode* node = &ui();
        for (const int tag : tags)
            node = node ? node->getChildByTag(tag) : nullptr;
        return dynamic_cast<Widget*>(node);
    }

    /// The visible children of that class, in drawing order.
    template <class Widget> static std::vector<Widget*> shownIn(const KXNode& parent)
    {
        std::vector<Widget*> found;
        for (const auto& child : parent.getChildren()) {
            if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->isVisible())
                found.push_back(widget);
        }
        return found;
    }

    /// Runs a script, and then a frame, after which its widgets take touches.
    void play(const std::string& source)
    {
        runLua(source);
        step();
    }

    Listener listener;
};
