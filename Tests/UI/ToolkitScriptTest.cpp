/*
 * Checks the toolkit as scripts see it: Lua code builds and abuses widgets through the exported
 * bindings, and C++ then evaluates expressions, taps, or looks at the screen and the log. The
 * fixture registers the bindings and defines a few Lua globals that the scripts rely on. Much of
 * what is tested is lifetime, such as handlers that destroy their own caller, and streams or
 * callbacks that are valid for one use.
 */
#include "ToolkitTest.h"

#include "Armature/KXArmatureNode.h"
#include "Engine/Script/Lua.h"
#include "ScriptApi/ScriptExport.h"
#include "ScriptSupport/LuaReCall.h"
#include "UI/Widgets/KXActivityIndicator.h"

using namespace engine;

namespace {

struct ToolkitScript : ToolkitTest {
    // The bindings have to be open before the script runs, since it already uses them. put() sizes
    // a widget only when a width is given, then adds it to its parent and returns it, so calls can
    // be chained.
    ToolkitScript()
    {
        tolua_scriptexport_open(lua::state());
        runLua(R"(
            ui = KXBaseScene:getRunningScene():getUINode()
            stack = KXBaseScene:getRunningScene():getNavigationController()
            function put(parent, widget, x, y, width, height)
                if width then widget:setContentSize(Size(width, height)) end
                widget:setPosition(x, y)
                parent:addChild(widget)
                return widget
            end
            function label(text) return KXLabel:labelWithStringFont(text, "", 22) end)");
    }
};

using ToolkitScriptThreaded = ToolkitScript;

TEST_F(ToolkitScript, AClickMayCloseItsOwnWindow)
{
    // The handler takes down the window that holds the clicked button and forces a collection, all
    // while the click is still being delivered. Both must bear that, and afterwards no handler may
    // stay registered.
    runLua(R"(
        local window = KXWindow:window()
        local button = put(window, KXButton:button(EnumBtnType9Atlas), 100, 100, 120, 50)
        button:setTag(3)
        button:luaSetSelectorOnClicked(function(tag, name)
            clicked = tag .. name
            stack:removeAllWindowControllers()
            collectgarbage()
        end)
        stack:pushWindowController(KXWindowController:controllerWithWindow(window)))");
    stepSeconds(0.3);
    tap({150, 120});
    EXPECT_EQ(evalLua("clicked"), "3default");
    EXPECT_EQ(evalLua("ui:getChildren():count()"), "0");
    EXPECT_EQ(lua::handlerCount(), 0u);
}

TEST_F(ToolkitScript, CallsGiveWhatScriptsExpect)
{
    // The first item is refused because it already has a parent, so the count is 1 and the button
    // gets tag 0.
    runLua(R"(
        list = put(ui, KXListBox:boxWithWidthHeight(100, 100), 5, 6)
        list:addItem(put(KXNode:node(), KXNode:node(), 0, 0)) -- has a parent already
        list:addItem(KXButton:button())
        list:setContentSize(Size(100, 700))
        parser = TextParser:getSingleton())");
    // A cast to the wrong type or of nil gives nil. The y of 12 is the list's own 6 added to the
    // point's 6. A text is divided behind the star and the character after it: "ab*2cd" gives
    // "ab*2" and "cd", while "ab*" leaves nothing for the second half.
    const std::pair<const char*, const char*> cases[] = {
        {"list:getItems():count()", "1"},
        {"list:getContentSize().height", "700"},
        {"list:convertToWorldSpace(list:getPosition()).y", "12"},
        {"tolua.type(KXTypeCast:castNodeToButton(list:getChildByTag(0)))", "KXButton"},
        {"KXTypeCast:castNodeToLabel(list)", "nil"},
        {"KXTypeCast:castNodeToButton(nil)", "nil"},
        {"KXImage:imageWithFile(nil)", "nil"},
        {"parser:beforeSpecificSymbol('ab*2cd'):getData()", "ab*2"},
        {"parser:afterSpecificSymbol('ab*2cd'):getData()", "cd"},
        {"parser:afterSpecificSymbol('ab*'):getData()", ""},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(evalLua(expression), value) << expression;
}

TEST_F(ToolkitScript, NilAndExtremeArgumentsAreBorne)
{
    // Widgets are built with a zero, a negative and a huge size, then given nil, NaN (0 / 0), a
    // foreign userdata from newproxy() and a far-off offset. Getting through without an error is
    // most of the test.
    runLua(R"(
        local huge = 1e30
        for _, size in ipairs({0, -5, huge}) do
            local text = put(ui, KXTextBox:boxWithWidthHeightFont(size, size, nil, size), 0, 0)
            text:setText(nil); text:addLine("abc"); text:removeTopLine(); text:removeTopLine()
            text:getTextControl():addNormalImage(nil)
            text:getTextControl():addTextButton("x", ColorRGBA(0, 0, 0), newproxy(), huge)
            local pages = put(ui, KXPageScrollBox:boxWithWidthHeight(size, size), 0, 0, size, size)
            pages:addChild(nil); pages:removeChild(nil, true); pages:setOffset(Point(huge, 0 / 0)); pages:getPageIndex()
            pages:setVisibleVerticalSlider(true)
            put(ui, KXEdit:editWithFont(nil, size), 0, 0, size, size):insertText("abc", size)
            local button = put(ui, KXButton:button(size), 0, 0, size, size)
            button:setTitle(nil); button:setTitle("x", nil, size); button:setBackgroundImage(nil, Rect())
            put(ui, ParsedNode:getParsedNode("a_b", 1, size), 0, 0):setColumns(size)
        end
        KXMultiPage:pageWithType(7):addPage(nil)
        KXListBox:boxWithWidthHeight(1, 1):setSelectItem(0)
        KXDragNode:node():setFrameWithFile(nil, nil)
        stack:pushWindowController(nil); stack:popWindowController(99); stack:bringWindowControllerToTop(nil))");
    drag({1, 1}, {50, 50});
    stepSeconds(0.5);
    // The loop puts five widgets on the screen for each of three sizes; those made after it are
    // never attached.
    EXPECT_EQ(evalLua("ui:getChildren():count()"), "15");
}

TEST_F(ToolkitScript, AStreamIsLentToItsHandlerOnly)
{
    // The stream is set under 6, which is given no handler here, and under 5, which is. The
    // handler reaches it through the getter while it runs, and afterwards the same getter returns
    // nil. The size, 4 bytes for one int, is taken before the step.
    runLua(R"(
        data = LuaData:getSingleton()
        data:luaSetSelectorOnRecvData(function() received = data:getDataTransStream():readInt() end, 5)
        local stream = KXDataTransStream:stream()
        stream:writeInt(42)
        data:setDataTransStream(6, stream)
        data:setDataTransStream(5, stream)
        size = stream:getSize())");
    step();
    EXPECT_EQ(evalLua("received .. ' ' .. size .. ' ' .. tostring(data:getDataTransStream())"), "42 4 nil");
}

TEST_F(ToolkitScript, AReturnCallbackFiresOnce)
{
    struct Waiter : Object {
        std::string answers;
        void onAnswer(LuaReCall* carrier) { answers += carrier->getszText(); }
    } waiter;
    // The carrier is a singleton and this target a local object, so the selector must be let go
    // after the first call. A second firing would make the text "yesyes".
    LuaReCall::getSingleton()->setReturnSelector(&waiter, &Waiter::onAnswer);
    runLua("local carrier = LuaReCall:getSingleton(); carrier:setText('yes'); carrier:reCall(); carrier:reCall()");
    EXPECT_EQ(waiter.answers, "yes");
}

/// Every widget in the sample art, for a person to look at.
TEST_F(ToolkitScript, TheGalleryFindsAllItsArt)
{
    // The longer delimiter is needed because the script contains a parenthesis followed by a
    // quote, which would end a plain raw string. Buttons are placed by index, so types 1, 2, 3 and
    // 11 stand at x = 30, 170, 310 and 450. The password's 9 counts bytes: two characters of three
    // and three of one. Both page hints are bound to the same table box, whose offset of 240 is
    // one page width.
    runLua(R"lua(
        local window = put(ui, KXWindow:window(), 10, 10, 1118, 620)
        window:setTitle("控件 Widgets")
        for i, type in ipairs({1, 2, 3, 11}) do
            local button = KXButton:button(type)
            button:setTitle("Type " .. type, "", 24)
            put(window, button, 140 * i - 110, 470, 120, 52)
        end
        for type = 0, 8 do
            local panel = put(window, KXDragNode:node(), 30 + 62 * type, 395, 56, 60)
            panel:setFrameType(type)
            panel:setFrameVisibled(true)
        end

        put(window, KXEdit:edit(), 30, 330, 170, 50):setPlaceHolder("Name")
        put(window, KXEdit:edit(), 220, 330, 170, 50):setContentText("a long text, 潜艇")
        local password = put(window, KXEdit:edit(), 410, 330, 170, 50)
        password:setIsPasswordText(true)
        password:attachWithIME()
        password:insertText("秘密abc", 9)

        local text = put(window, KXTextBox:boxWithWidthHeight(550, 130), 30, 185)
        text:setBackgroundColor(ColorRGBA(0, 0, 0, 120))
        text:setParserDelegate(TextParser:getSingleton())
        text:setText("*2红色*6 yellow *4@(1,2,3,4)a link*0 and 一段会在两个字之间换行的很长很长的文字" ..
                     "#(10003)#(10013)#(5,1)#(60001,2)#(61001,1)")
        local rows = ParsedNode:getParsedNode("*2Attack*0 120_*4Range#(7,1)_*5Titles#(0,0)", 1)
        rows:setColumns(2)
        put(window, rows, 30, 110)

        local scroll = put(window, KXScrollBox:boxWithWidthHeight(200, 150), 620, 380)
        scroll:setBackgroundColor(ColorRGBA(0, 0, 0, 120))
        scroll:setContentSize(Size(400, 450))
        scroll:setVisibleHorizontalSlider(true)
        scroll:setVisibleVerticalSlider(true)
        put(scroll, label("A scroll box with both of its bars"), 0, 20)
        scroll:setOffset(Point(50, 60))
        local list = put(window, KXListBox:boxWithWidthHeight(220, 150), 860, 380)
        for i = 1, 9 do list:addItem(label("Item " .. i)) end

        local tables = put(window, KXTableBox:boxWithWidthHeight(240, 120), 620, 230)
        for page = 1, 3 do
            local grid = KXTable:table()
            grid:setNumberOfRows(2)
            grid:setNumberOfColumns(4)
            for i = 0, 3 do grid:setHeightForRow(60, i); grid:setWidthForColumn(60, i) end
            grid:reflashData()
            for i = 0, 7 do
                local cell = KXTypeCast:castNodeToDragNode(grid:getChildByTag(i))
                cell:setFrameType(EnumFrameTypeListNormal)
                cell:setFrameVisibled(true)
                put(cell, label(page .. "." .. i), 14, 16)
            end
            tables:addTable(grid)
        end
        tables:setCurOffset(Point(240, 0))
        put(window, KXPageHint:hintWithType(0), 620, 195, 240, 30):setBoundPageScrollBox(tables)
        put(window, KXPageHint:hintWithType(1), 870, 230, 30, 120):setBoundPageScrollBox(tables)

        for type = 0, 1 do
            local tabs = put(window, KXMultiPage:pageWithType(type), 330 + 290 * type, 110 - 90 * type, 440, 80)
            for page = 0, 1 do
                tabs:addPage(KXNode:node())
                tabs:setTitleAtPage("Tab " .. page, "", 24, page)
            end
        end)lua");
    stepSeconds(0.6);
    saveScreenshot("toolkit");
    // A picture that can't be found leaves its trace in the log, the one thing checked
    // automatically here.
    EXPECT_THAT(loggedText(), testing::Not(testing::HasSubstr("resource not found")));
}

TEST_F(ToolkitScriptThreaded, TheSpinnerTurnsAlsoWhenShownAgain)
{
    runLua("ui:addChild(FrameWindow:frameWnd()); busy = KXActivityIndicator:getSingleton()");
    ASSERT_EQ(evalLua("busy:init()"), "true");
    // The cast to a reference throws if the first child isn't an armature node. The armature
    // itself may arrive later, hence the wait before the indicator is shown.
    const auto& spinner = dynamic_cast<KXArmatureNode&>(*KXActivityIndicator::getSingleton()->getChildren().at(0));
    ASSERT_TRUE(await([&] { return spinner.getArmature(); }));

    // Closing in between makes the last call a second showing, which must turn as well. Nothing
    // but time changes between the two screenshots, so equal pixels would mean a spinner standing
    // still.
    runLua("busy:show(); busy:close(); busy:showWithText('Please wait')");
    step(5);
    const Image before = screenshot();
    step(5);
    saveScreenshot("toolkit-busy");
    EXPECT_FALSE(screenshot().pixels == before.pixels);
}

} // namespace
