// The binding rules on the client's own classes.

#include "App/Support/GameTime.h"
#include "App/Support/PlaneGeometry.h"
#include "App/Support/UiScale.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/TableParser.h"
#include "Engine/Script/BindingSupport.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetReceive.h"
#include "Support/BattleTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

namespace {

// Each test starts logged in, with the script globals `ui`, `hero` and `notes` in place. Results
// are mostly read back as Lua expressions turned to text, so a number such as 7 is compared as
// "7".
class ClientApi : public BattleTest {
protected:
    ClientApi()
    {
        // The login comes first because the script looks up the scene's UI node and the hero just
        // once. `note` joins its arguments with commas and ends with a space, so note(3,
        // "default") adds "3,default ".
        logIn({});
        runLua(R"(ui, hero, notes = getRunningScene():getUINode(), Hero:getSingleton(), ""
            function note(...) notes = notes .. table.concat({...}, ",") .. " " end)");
    }

    // pcall returns a status and then the message, and select(2, ...) drops the status. If the
    // expression succeeds, its value comes back instead, so a test that looks for an error text
    // fails.
    std::string errorOf(const std::string& expression)
    {
        return evalLua("select(2, pcall(function() return " + expression + " end))");
    }

    /// What a script's global refers to, as the client holds it.
    template <class T> static const T& luaRecord(const char* global)
    {
        // The cast is unchecked, so T must be the very type the global was bound with. Popping
        // leaves the pointer valid as long as the global still refers to the object. A null
        // pointer is reported, and the static empty record then gives the returned reference
        // something to refer to.
        lua_getglobal(lua::state(), global);
        const auto* record = static_cast<const T*>(binding::toPointer(lua::state(), -1, nullptr));
        lua_pop(lua::state(), 1);
        EXPECT_NE(record, nullptr) << global;
        static const T none{};
        return record ? *record : none;
    }

    // A mismatch names its expression and the remaining cases still run.
    void expectValues(std::initializer_list<std::pair<std::string, std::string>> cases)
    {
        for (const auto& [expression, value] : cases)
            EXPECT_EQ(evalLua(expression), value) << expression;
    }
};

using ClientApiThreaded = ClientApi;

TEST_F(ClientApi, ATouchReachesTheNewestHandlerOfAScriptsButton)
{
    // The first handler is held by a table with weak values, so apart from the button nothing
    // keeps it alive. Once the second call replaces it, a collection must be able to take it.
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
    // The handler receives the 3 given to addChild and the text "default". A call of the replaced
    // handler would have added "replaced " as well.
    EXPECT_EQ(evalLua("notes"), "3,default ");
    // Had the button kept its reference to the first function, the weak entry would still be
    // filled after the collection.
    EXPECT_EQ(evalLua("replaced[1]"), "nil");
}

TEST_F(ClientApiThreaded, AScriptsRequestIsAnsweredPastAFailingHandlerAndMissingGlobals)
{
    std::string request;
    // The request is stored before the replies go out, so it is complete by the time the scripts
    // have noted anything about the task list.
    server().on(MessageId::TaskList, [&](const SentMessage& sent) {
        request = sent.bytes;
        server().send(MessageId::PlayerValue, 0, 0);
        server().send(MessageId::TaskList, 3, 1, 10, 11, 12, 13, 2, 501, 1, 0, 502, 1, 0);
    });
    // Each pass of the loop has its own `name`, so each of the three globals notes its own.
    // task_get_info is left undefined, and the handler for 2014 raises an error.
    runLua(R"(for _, name in ipairs {"choose_no", "task_get_award", "task_init"} do
            _G[name] = function() note(name) end
        end
        GameNetReceive:getInstance():luaRegistration(2014, function() error("broken") end)
        GameNetReceive:getInstance():luaRegistration(1024, function() note("handler") end)
        local net = GameNetSend:getInstance()
        net:LuaWSData_Create(1024) net:LuaWSDataWriteInt(1) net:LuaWSDataWriteInt(2) net:LuaWSDataSendMsg())");

    // task_init is the last note expected, so waiting for it means that the whole reply has been
    // handled. The space belongs to the text because `note` adds one.
    ASSERT_TRUE(await([&] { return evalLua("notes").ends_with("task_init "); }));
    // The length is given because the text contains zero bytes; without it the string would end
    // after its first byte.
    EXPECT_EQ(request, std::string("\x0f\x00\x02\x00\x04\x03\x01\x00\x00\x00\x03\x02\x00\x00\x00", 15));
    // The registered handler runs between the client's own calls of script globals, and the
    // comparison fixes that order. The failing handler and the undefined global show up only in
    // the log.
    EXPECT_EQ(evalLua("notes"), "choose_no choose_no handler task_get_award task_get_award task_init ");
    EXPECT_THAT(loggedText(), testing::AllOf(HasSubstr("broken"), HasSubstr("task_get_info")));
}

TEST_F(ClientApi, ASubmarineIsACopyAndThePlayersRecordIsNot)
{
    // getSubInfo hands out a copy, so the raised life is written to a temporary and the next call
    // shows a difference of 0. getHeroInfo refers to the client's record, so the 7 is visible
    // through getMoney.
    runLua(R"(life = hero:getSubInfo(0).nCurrLife
        hero:getSubInfo(0).nCurrLife = life + 1
        hero:getHeroInfo().dwMoney = 7)");
    EXPECT_EQ(evalLua("hero:getSubInfo(0).nCurrLife - life"), "0");
    EXPECT_EQ(evalLua("hero:getMoney()"), "7");
}

TEST_F(ClientApi, PartsOfCopiesOutliveACollectionButNotWhatTheClientHasFreed)
{
    // The first two globals are parts of copies whose wholes no script variable holds any longer.
    // The later ones belong to the hero and the label, which the client owns.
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
    // Lua finalizes an object in one collection and frees its memory in a later one, hence two.
    runLua("collectgarbage() collectgarbage()");

    // "Eel" and the ID 0 are still readable, so a part keeps the copy it came from alive.
    EXPECT_EQ(evalLua("torpedoName:getData() .. lastServer.ID"), "Eel0");
    // A script that still holds a freed object, or a part of one, must get a Lua error instead of
    // a read from freed memory.
    for (const char* use : {"label:getText()", "position.x", "playerName:getData()", "hero:getMoney()"})
        EXPECT_THAT(errorOf(use), HasSubstr("invalid 'self'")) << use;
}

TEST_F(ClientApi, RecordsFromTheServerShowScriptsEveryFieldTheClientStored)
{
    deliver(MessageId::ServerList, 1, 31, "Reef", loopbackAddress(), "9481", 1);
    deliver(WSTransData(MessageId::VersionCheck, 1, 6, "v6", 100, 7, 8, "fixes", "http://u", "AB", 1));
    // The row must be in the table before initData reads it, and the bag message then names item
    // 5001, which the script looks up. The row's 1, 22, 33 and 44 are what data1 to data4 must
    // show.
    addRows("itemtype", "5001|10200000|Flare|5001|Lights the deep.||10|5|1|22|33|44|201301|0|1");
    TableParser::getSingleton()->initData();
    deliver(MessageId::BagItems, 1, 700, 5001, 2, 0);

    // No function returns the version reply, so it is handed over as a script would be given it.
    binding::pushPointer<_UPDATE_INFO_>(lua::state(), &GameNetReceive::getInstance()->versionInfo(), "UPDATE_INFO");
    lua_setglobal(lua::state(), "reply");
    runLua(R"(net = GameNetReceive:getInstance()
        item = ItemProcessor:getSingleton():getItem(5001):getData())");

    expectValues({
        {"net:getServerlistIndexData(0).address:getData() .. ':' .. net:getServerlistIndexData(0).port",
         loopbackAddress() + ":9481"},
        {"net:getserverList().servl[0].port", "9481"},
        {"table.concat({reply.needUpdate, reply.newVersion, reply.versionText:getData(), reply.size, reply.extra1, "
         "reply.extra2, reply.description:getData(), reply.url:getData(), reply.md5:getData(), reply.updateType}, ' ')",
         "1 6 v6 100 7 8 fixes http://u AB 1"},
        {"table.concat({item.data1, item.data2, item.data3, item.data4}, ' ')", "1 22 33 44"},
    });
}

TEST_F(ClientApi, ThePlayersRecordsShowScriptsTheirBattleFields)
{
    // The values are written straight into the hero's record before the script fetches anything,
    // because a copy taken earlier would not show them.
    __SRV_USER_INFO__& player = *Hero::getSingleton()->getHeroInfo();
    player.dwMaxExp = 4200;
    __battleFighterInfo__& submarine = player.subData.at(0);
    submarine.attackDistanceY = 170;
    // Scripts see this field and the next two as spare1, spare2 and spare3, so 1, -1 and 512 are
    // expected under those names.
    submarine.firstAttacker = 1;
    submarine.status = -1;
    submarine.combatPower = 512;
    __TorpedoInfo__& torpedo = player.torpedoinfo.at(0);
    torpedo.powerWeight = 9;
    torpedo.yDistance = 33;
    // With an id of 0, the comparison below could not tell a bound field from an unset one.
    ASSERT_NE(torpedo.bombModel.id, 0);

    runLua("submarine, torpedo = hero:getSubInfo(0), hero:getTorpedoInfo(0)");
    expectValues({
        {"hero:getHeroInfo().dwMaxExp", "4200"},
        {"table.concat({submarine.attackDistanceY, submarine.spare1, submarine.spare2, submarine.spare3}, ' ')",
         "170 1 -1 512"},
        {"table.concat({torpedo.powerWeight, torpedo.yDistance, torpedo.bombModel.id}, ' ')",
         "9 33 " + std::to_string(torpedo.bombModel.id)},
        {"tolua.type(submarine.bombSkill) .. ' ' .. tolua.type(torpedo.bombSkill)", "BombSkillInfo BombSkillInfo"},
    });
    // Opaque, but it can be passed on.
    torpedo.bombSkill.idRole = 6107;
    // The torpedo is fetched again so that it carries the 6107 just stored.
    runLua("torpedo = hero:getTorpedoInfo(0) submarine.bombSkill = torpedo.bombSkill");
    // Scripts cannot look inside a bombSkill, so the result is read on the C++ side.
    EXPECT_EQ(luaRecord<__battleFighterInfo__>("submarine").bombSkill.idRole, 6107);
}

TEST_F(ClientApi, ScriptsGetTheClientsOwnAnswers)
{
    own(150001);
    Rect unused;
    const std::string imagePath = ItemProcessor::getItemImagePath(10001, unused).str();
    // Two empty paths would compare as equal and prove nothing.
    ASSERT_FALSE(imagePath.empty());
    const auto near = [&](const std::string& expression, double expected, double tolerance) {
        EXPECT_NEAR(std::stod(evalLua(expression)), expected, tolerance) << expression;
    };
    near("currentDeviceType()", currentDeviceType(), 0);
    near("uiScale().x", uiScale().x, 0);
    near("uiScale().y", uiScale().y, 0);
    near("gFontSizeMake(15)", gFontSizeMake(15), 0);
    // 1e30 does not fit an int; it must give the same size as 1 << 20, which is 1048576.
    near("gFontSizeMake(1e30)", gFontSizeMake(1 << 20), 0);
    near("GetRadian(0, 0, -1, 0)", GetRadian(0, 0, -1, 0), 1e-6);
    // The clock moves on between the script's reading and the client's, so this line and the next
    // allow a difference.
    near("getCurrentTime()", getCurrentTime(), 1000);
    near("currentTimeInMS()", currentTimeInMS(), 100);

    // The rectangle starts as all ones, so the expected "0 0 32 32" shows that the call wrote
    // every part of it back.
    runLua("rect = Rect(1, 1, 1, 1)");
    expectValues({
        {"isIphone5()", isIphone5() ? "true" : "false"},
        {"ItemProcessor:getSingleton():getItemImagePath(10001, rect)", imagePath},
        {"table.concat({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}, ' ')", "0 0 32 32"},
        {"tolua.type(ItemProcessor:getSingleton():getTorpedoItem())", "vector<ItemInfo>"},
    });
    runLua("torpedoes = ItemProcessor:getSingleton():getTorpedoItem()");
    EXPECT_THAT(luaRecord<std::vector<__item_info>>("torpedoes"), ElementsAre(Field(&__item_info::id, 150001)));
}

TEST_F(ClientApi, AScriptsLogLineIsNoFormat)
{
    // Used as a format, this text would make %s and %n reach for arguments that were never passed.
    // The nil has no expected output; the call only has to return.
    runLua("kxLog('100%s %n%d') kxLog(nil)");
    EXPECT_THAT(loggedText(), HasSubstr("100%s %n%d"));
}

TEST_F(ClientApi, ScriptsSilenceTheWindowsAndAskWhetherAUnitIsZoomed)
{
    // Returns the number of opening sounds so far, not just this window's. The count therefore
    // stays at 1 when the second window opens silently.
    const auto openWindow = [&] {
        runLua("getCurentSceneNavigationController():pushWindowController("
               "KXWindowController:controllerWithWindow(KXWindow:window()))");
        stepSeconds(0.5);
        return std::ranges::count(playedSounds(), "openWindow.mp3");
    };
    EXPECT_EQ(openWindow(), 1);
    runLua("KXNavigationController:setMusicEnable(false)");
    EXPECT_EQ(openWindow(), 1);

    enter();
    player().setIsTmpezoom(true);
    EXPECT_EQ(evalLua("BattleMge:getSingleton():getcurPlay():getIsTmpezoom()"), "true");
}

TEST_F(ClientApi, ASequenceCallsBackOnceAfterItsMove)
{
    // The callback notes the position at the moment it runs, so 40 means that the half-second move
    // was already complete.
    runLua(R"(local widget = KXNode:node()
        ui:addChild(widget)
        local arrive = LuaCallFus:create(function() note(widget:getPosition().x) end)
        widget:runAction(LuaSequenceFus:create(Actions.moveTo(0.5, Point(40, 0)), arrive)))");
    // Two seconds leave room for a second call, which would turn the notes into "40 40 ".
    stepSeconds(2);
    EXPECT_EQ(evalLua("notes"), "40 ");
}

TEST_F(ClientApi, TheCarriersTextIsNoStringToScripts)
{
    runLua("carrier = LuaReCall:getSingleton() carrier:setText('a')");
    EXPECT_EQ(evalLua("tolua.type(carrier:getText())"), "KXEngine::KXString");
    // `find` does not convert a KXString argument to a string; it reports an error.
    EXPECT_THAT(errorOf("KXString('a'):find(carrier:getText())"), HasSubstr("error in function 'find'."));
}

} // namespace
