// The binding rules on the client's own classes.

#include "Support/BattleTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class ClientApi : public BattleTest {
protected:
    ClientApi()
    {
        logIn({});
        runLua(R"(ui, hero, notes = getRunningScene():getUINode(), Hero:getSingleton(), ""
            function note(...) notes = notes .. table.concat({...}, ",") .. " " end)");
    }

    std::string errorOf(const std::string& expression)
    {
        return evalLua("select(2, pcall(function() return " + expression + " end))");
    }
};

using ClientApiThreaded = ClientApi;

TEST_F(ClientApi, ATouchReachesTheNewestHandlerOfAScriptsButton)
{
    runLua(R"(local window, button = KXWindow:window(), KXButton:button(EnumBtnType9Atlas)
        button:setContentSize(Size(120, 50))
        button:setPosition(100, 100)
        window:addChild(button, 0, 3)
        replaced = setmetatable({function() note("replaced") end}, {__mode = "v"})
        button:luaSetSelectorOnClicked(replaced[1])
        button:luaSetSelectorOnClicked(note)
        getCurentSceneNavigationController():pushWindowController(KXWindowController:controllerWithWindow(window)))");
    stepSeconds(0.5);
    tap({150, 120});
    runLua("collectgarbage()");
    EXPECT_EQ(evalLua("notes"), "3,default ");
    EXPECT_EQ(evalLua("replaced[1]"), "nil");
}

TEST_F(ClientApiThreaded, AScriptsRequestIsAnsweredPastAFailingHandlerAndMissingGlobals)
{
    std::string request;
    server().on(MessageId::TaskList, [&](const SentMessage& sent) {
        request = sent.bytes;
        server().send(MessageId::PlayerValue, 0, 0);
        server().send(MessageId::TaskList, 3, 1, 10, 11, 12, 13, 2, 501, 1, 0, 502, 1, 0);
    });
    runLua(R"(for _, name in ipairs {"choose_no", "task_get_award", "task_init"} do
            _G[name] = function() note(name) end
        end
        GameNetReceive:getInstance():luaRegistration(2014, function() error("broken") end)
        GameNetReceive:getInstance():luaRegistration(1024, function() note("handler") end)
        local net = GameNetSend:getInstance()
        net:LuaWSData_Create(1024) net:LuaWSDataWriteInt(1) net:LuaWSDataWriteInt(2) net:LuaWSDataSendMsg())");

    ASSERT_TRUE(await([&] { return evalLua("notes").ends_with("task_init "); }));
    EXPECT_EQ(request, std::string("\x0f\x00\x02\x00\x04\x03\x01\x00\x00\x00\x03\x02\x00\x00\x00", 15));
    EXPECT_EQ(evalLua("notes"), "choose_no choose_no handler task_get_award task_get_award task_init ");
    EXPECT_THAT(loggedText(), testing::AllOf(HasSubstr("broken"), HasSubstr("task_get_info")));
}

TEST_F(ClientApi, ASubmarineIsACopyAndThePlayersRecordIsNot)
{
    runLua(R"(life = hero:getSubInfo(0).nCurrLife
        hero:getSubInfo(0).nCurrLife = life + 1
        hero:getHeroInfo().dwMoney = 7)");
    EXPECT_EQ(evalLua("hero:getSubInfo(0).nCurrLife - life"), "0");
    EXPECT_EQ(evalLua("hero:getMoney()"), "7");
}

TEST_F(ClientApi, PartsOfCopiesOutliveACollectionButNotWhatTheClientHasFreed)
{
    runLua(R"(local submarine = hero:getSubInfo(0)
        submarine.battleTorpedoinfo.szName = KXString("Eel")
        torpedoName = submarine.battleTorpedoinfo.szName
        lastServer = GameNetReceive:getInstance():getserverList().servl[19]
        playerName = hero:getHeroInfo().strName
        label = KXLabel:labelWithStringFont("a", "", 12)
        ui:addChild(label)
        position = label:getPosition())");
    step();
    runLua("label:removeFromParentAndCleanup(true) Hero:purgeSingleton()");
    step();
    runLua("collectgarbage() collectgarbage()");

    EXPECT_EQ(evalLua("torpedoName:getData() .. lastServer.ID"), "Eel0");
    for (const char* use : {"label:getText()", "position.x", "playerName:getData()", "hero:getMoney()"})
        EXPECT_THAT(errorOf(use), HasSubstr("invalid 'self'")) << use;
}

TEST_F(ClientApi, ASequenceCallsBackOnceAfterItsMove)
{
    runLua(R"(local widget = KXNode:node()
        ui:addChild(widget)
        local arrive = LuaCallFus:create(function() note(widget:getPosition().x) end)
        widget:runAction(LuaSequenceFus:create(Actions.moveTo(0.5, Point(40, 0)), arrive)))");
    stepSeconds(2);
    EXPECT_EQ(evalLua("notes"), "40 ");
}

TEST_F(ClientApi, TheCarriersTextIsNoStringToScripts)
{
    runLua("carrier = LuaReCall:getSingleton() carrier:setText('a')");
    EXPECT_EQ(evalLua("tolua.type(carrier:getText())"), "KXEngine::KXString");
    EXPECT_THAT(errorOf("KXString('a'):find(carrier:getText())"), HasSubstr("error in function 'find'."));
}

} // namespace
