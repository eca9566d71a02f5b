/*
 * Follows server messages through GameNetReceive into the player's data, the interface and the
 * scripts. A test registers or watches Lua functions, delivers messages and compares the recorded
 * calls, whose order matters as much as their arguments. Scripts may read from a message before
 * the C++ code does, and they fetch details from the receiver or LuaReCall while they are being
 * called. The tests also cover failing scripts, a receiver purged in the middle of a message, and
 * counts far larger than the data.
 */
#include "Core/CoreTest.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Net/GameNetReceive.h"
#include "Net/WSDataTransThread.h"
#include "ScriptSupport/LuaReCall.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Receiver : public CoreTest {
protected:
    // Sets the Lua globals that the scripts of these tests use.
    Receiver() { runLua("receiver = GameNetReceive:getInstance() hero = Hero:getSingleton()"); }

    static GameNetReceive& receiver() { return *GameNetReceive::getInstance(); }

    Hero& hero = *Hero::getSingleton();
};

TEST_F(Receiver, ScriptsSeeAMessageFirstAndConsumeWhatTheyRead)
{
    watch({"choose_no", "task_init"});
    runLua(R"(
        receiver:luaRegistration(1024, function(form) recorder("handler")(form, receiver:LuaWSDataReadInt()) end)
        function task_get_award() recorder("award")(receiver:send_task_award().itemtype_id) end
        function task_get_info()
            local task = receiver:send_task_info()
            recorder("info")(task.pbyte, task.yes_no, task.quest_id, task.param_02, task.award_num)
        end)");
    // The handler reads 99, so the C++ code goes on at 3. Then come the task's own numbers, the
    // award count 2 and three numbers for each award.
    deliver(MessageId::TaskList, 99, 3, 1, 10, 11, 12, 13, 2, 501, 1, 0, 502, 1, 0);
    EXPECT_EQ(takeCalls(), "choose_no() handler(0,99) award(501) award(502) info(3,1,10,13,2) task_init()");
    // With 2 as its second number the task is short: 10 is the quest and 0 the award count.
    // param_02 reads 0, not the 13 of the task before.
    deliver(MessageId::TaskList, 99, 3, 2, 10, 0);
    EXPECT_EQ(takeCalls(), "choose_no() handler(0,99) info(3,2,10,0,0) task_init()");
}

TEST_F(Receiver, AFailingScriptDoesNotStopTheCase)
{
    logIn();
    // Two failures at once: a function the receiver calls no longer exists, and the handler for
    // this message raises an error. The diamonds must arrive all the same.
    runLua("choose_no = nil receiver:luaRegistration(2014, function() error('broken') end)");
    deliver(MessageId::PlayerValue, PlayerField::Diamonds, 8);
    EXPECT_EQ(hero.getEmoney(), 8u);
    EXPECT_THAT(loggedText(), HasSubstr("broken"));
}

TEST_F(Receiver, APurgedReceiverLeavesThePoolEvenFromInsideAHandler)
{
    // The handler destroys the receiver that is calling it and registers a successor on a new one.
    runLua(R"(receiver:luaRegistration(4000, function()
        receiver:purgeInstance()
        GameNetReceive:getInstance():luaRegistration(4000, recorder("successor"))
    end))");
    deliver(WSTransData(4000));
    WSTransData heartbeat(MessageId::Heartbeat);
    EXPECT_FALSE(WSNetMsgPool::GetNetMsgPool()->Process(&heartbeat));
    deliver(WSTransData(4000));
    // The first 4000 runs the old handler, and its successor does not get that same message; the
    // one recorded call comes from the second 4000.
    EXPECT_EQ(takeCalls(), "successor(0)");
}

TEST_F(Receiver, TheLoginReplyBecomesThePlayerAndClearsTheUi)
{
    writeTable("s_level_exp", "9|9|900\n10|10|1000");
    // Stands for whatever the interface shows before the login, which the reply has to clear away.
    ui().addChild(KXNode::node(), 0, 5);
    logIn();
    EXPECT_EQ(ui().getChildByTag(5), nullptr);
    EXPECT_EQ(evalLua("table.concat({hero:getID(), hero:getName():getData(), hero:getLeval(), hero:getcurExp(), "
                      "hero:getMoney(), hero:getEmoney(), "
                      "hero:getExperience(), hero:getHeroInfo().guide, hero:getWorldMap(), hero:getVipLevel(), "
                      "hero:getMaxExp()}, ' ')"),
              "77 Nemo 9 120 5000 30 7 2 4 1 900");

    // Unlike a submarine from getSubInfo, this record is the hero's own, so the script's change is
    // seen in C++. The next login replaces it, and the old handle must then fail with a Lua error.
    runLua("record = hero:getHeroInfo() record.dwMoney = 7");
    EXPECT_EQ(hero.getMoney(), 7u);
    logIn();
    EXPECT_THAT(evalLua("select(2, pcall(function() return record.dwMoney end))"), HasSubstr("invalid 'self'"));
}

TEST_F(Receiver, ScriptsHearOfLevelsAndWorldMapsBeforeTheyChange)
{
    // Level 10 unlocks 7, while the row for level 11 holds 0 and unlocks nothing.
    writeTable("s_sys_unlock", "1|shop|7|10\n2|nothing|0|11");
    runLua(R"(
        local store = LuaReCall:getSingleton()
        function hero_unlock() recorder("unlock")(store:getnID(), hero:getLeval()) end
        function WorldMap_update() recorder("map")(store:getnID(), store:getuID()) end)");
    watch({"updateGameScreen"});

    deliver(MessageId::PlayerValue, PlayerField::WorldMap, 3);
    // The arguments are the new map and the old one, which is 0 before the login.
    EXPECT_EQ(takeCalls(), "map(3,0)");
    logIn();
    for (const int level : {10, 10, 11})
        deliver(MessageId::PlayerValue, PlayerField::Level, level);
    deliver(MessageId::PlayerValue, PlayerField::WorldMap, 5);
    deliver(MessageId::PlayerValue, 99, 5);
    // At the unlock getLeval still gives 9, so scripts can compare both levels. Level 10 sent
    // again unlocks nothing but still updates the screen, and the unknown field 99 has no effect.
    EXPECT_EQ(takeCalls(), "unlock(7,9) updateGameScreen() updateGameScreen() updateGameScreen() map(5,4)");
    EXPECT_EQ(hero.getLeval(), 11);
    EXPECT_EQ(hero.getWorldMap(), 5);
}

TEST_F(Receiver, RepliesCallTheirScriptFunctions)
{
    watch({"del_enter_info", "open_yulei_streng", "change_getui_zq", "send_getprize_yulei", "newstreng_zq_info",
           "set_now_count", "updateRandName", "pvp_exit_battle", "loginInterface_setnotAutologin", "login_openWnd",
           "updata_beizhan", "PrepareforwarNode_UpDatePrepareData", "GameScreen_UpIcon", "PrepareforwarNode_up_Force"});
    // Fetches the current price during the call, because the receiver holds one price at a time
    // and overwrites it with the next.
    runLua(R"(function newstreng_inter_info()
        local price = receiver:onSendsubmarineprize()
        recorder("price")(price.type_id, price.sub_prize, price.sub_Money)
    end)");
    using enum MessageId;
    // The cases share one receiver, so their order matters. Torpedo prices bring two numbers, and
    // the third value printed for them is the 6 left by the last submarine price.
    const std::pair<WSTransData, const char*> cases[] = {
        {WSTransData(SubmarinePrices, 2, 1, 2, 3, 4, 5, 6),
         "del_enter_info() price(1,2,3) price(4,5,6) open_yulei_streng()"},
        {WSTransData(TorpedoPrices, 1, 7, 8), "del_enter_info() price(7,8,6) change_getui_zq()"},
        {WSTransData(BuyTorpedo, 1, 1, 9, 10), "price(9,10,6)"},
        {WSTransData(BuyTorpedo, 0), "send_getprize_yulei()"},
        {WSTransData(StrengthenTorpedo, 0), ""},
        {WSTransData(Strengthen, 1, 2, 3, 4), "newstreng_zq_info()"},
        {WSTransData(StrengthenAdd, 5), "set_now_count()"},
        {WSTransData(RandomName, "Ned"), "updateRandName()"},
        {WSTransData(LeaveBattle, 2), "pvp_exit_battle()"},
        {WSTransData(MirrorLogin, 5), ""},
        {WSTransData(MirrorLogin, -1), "loginInterface_setnotAutologin() login_openWnd()"},
        {WSTransData(Notice, "hello"), ""},
        {WSTransData(Notice, "str6180"), "loginInterface_setnotAutologin() login_openWnd()"},
        {WSTransData(SetPreparation), "PrepareforwarNode_UpDatePrepareData() GameScreen_UpIcon() updata_beizhan()"},
        {WSTransData(RefreshPreparation), "PrepareforwarNode_UpDatePrepareData() GameScreen_UpIcon()"},
        {WSTransData(CombatPower, 0), ""},
        {WSTransData(CombatPower, 300), "PrepareforwarNode_up_Force()"},
    };
    for (const auto& [message, calls] : cases) {
        deliver(message);
        EXPECT_EQ(takeCalls(), calls);
    }
    // y_distance keeps the 3 from Strengthen, while the other two give the 5 that StrengthenAdd
    // brought.
    EXPECT_EQ(evalLua("receiver:onSendstrengtime().y_distance .. receiver:onSendstrengtime().owe_time .. "
                      "receiver:seng_streng_count()"),
              "355");
    EXPECT_STREQ(LuaReCall::getSingleton()->getszText(), "Ned");
    EXPECT_THAT(shownText(), HasSubstr("str6180"));
    EXPECT_THAT(loggedErrors(), IsEmpty());
}

TEST_F(Receiver, TheNumbersOfADungeonPrepareTheSubmarine)
{
    // Row 2003 belongs to level_type 2 and level 3, as 2 * 1000 + 3.
    writeTable("s_level_type", "2003|0|0|0|51|14|11|999");
    deliver(MessageId::EnterDungeon, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(LuaReCall::getSingleton()->getnID(), 8);

    __battleFighterInfo__ unit;
    unit.submodedata.level_type = 2;
    unit.usLevel = 3;
    hero.setSubLevelData(unit);
    // The first seven numbers of the message go into the unit; 14 comes from the table row.
    EXPECT_THAT((std::vector{unit.nAtk, unit.nDef, unit.Lucky, unit.nMaxLife, unit.attackDistance, unit.attackDistanceY,
                             unit.battleTorpedoinfo.powerWeight, unit.myuAtk, unit.nCurrMana}),
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 14, 100));
}

TEST_F(Receiver, ARoleIsSavedOnlyWhenTheServerAcceptsIt)
{
    const struct {
        int result;
        // The refusals come before the success, so that a saved role cannot hide one that was
        // wrongly stored.
        const char* shown;
    } cases[] = {{-1, "str2021"}, {-2, "str2022"}, {12, ""}};
    for (const auto& [result, shown] : cases) {
        deliver(MessageId::CreateRole, result, 345);
        int id = 0;
        std::string password;
        TableParser::getUidAndPassword(id, password);
        EXPECT_EQ(id, result > 0 ? result : 0) << result;
        EXPECT_EQ(password, result > 0 ? "345" : "") << result;
        EXPECT_THAT(shownText(), HasSubstr(shown)) << result;
    }
    // A positive result is itself the account id.
    EXPECT_EQ(receiver().getAccountID(), 12);

    watch({"NewroleOpening_openwnd2"});
    deliver(MessageId::RoleNeeded);
    EXPECT_TRUE(WSDataTransThread::DefaultThread()->reportsDisconnect());
    EXPECT_EQ(takeCalls(), "NewroleOpening_openwnd2()");
}

TEST_F(Receiver, AnAnswerWithoutAnUpdateKeepsTheLastOffer)
{
    deliver(WSTransData(MessageId::VersionCheck, 1, 6, "v6", 100, 7, 8, "fixes", "http://u", "AB", 1));
    // A reference into the receiver, so the checks below see what each later answer changes.
    const _UPDATE_INFO_& offer = receiver().versionInfo();
    EXPECT_EQ(offer.newVersion, 6);
    EXPECT_EQ(offer.md5.str(), "AB");
    EXPECT_EQ(offer.updateType, 1);

    // The text comes without its opening brace and is still understood. The -1 is taken over, but
    // 99 and "CD" are not, so the offer of 6 stays whole.
    receiver().onAnalysis_Version_Info(R"("1":0,"2":-1,"3":99,"10":"CD"})");
    EXPECT_EQ(offer.needUpdate, -1);
    EXPECT_EQ(offer.newVersion, 6);
    EXPECT_EQ(offer.md5.str(), "AB");
    // Text that cannot be parsed changes nothing, not even the -1.
    receiver().onAnalysis_Version_Info("not json");
    EXPECT_EQ(offer.needUpdate, -1);

    watch({"Announcement_AnnouncementWindow"});
    receiver().onAnnouncement_Info(R"("1":"1","2":"t","3":"news"})");
    EXPECT_EQ(receiver().getAnnouncementStr().str(), "news");
    // A 0 in first place and no closing brace: the earlier news must go instead of staying, and no
    // second window opens.
    receiver().onAnnouncement_Info(R"("1":0,"2":"t","3":"news")");
    EXPECT_TRUE(receiver().getAnnouncementTitle().isEmpty());
    EXPECT_TRUE(receiver().getAnnouncementStr().isEmpty());
    EXPECT_EQ(takeCalls(), "Announcement_AnnouncementWindow()");
}

TEST_F(Receiver, EnormousCountsEndWithTheMessageBeforeAndAfterTheLogin)
{
    using enum MessageId;
    // The first round runs before any login, the second after one.
    for (int round = 0; round < 2; ++round) {
        for (const MessageId id : {BagItems, Submarines, Torpedoes, SubmarineUpdate, TorpedoUpdate, UsedItems,
                                   SubmarinePrices, TorpedoPrices, DungeonReward})
            deliver(id, INT_MAX, 1, 1, 1, 1);
        // In these two messages the count is not the first number: it follows the 1 here and ends
        // the task below. A loop that trusted it would run two billion times.
        deliver(BuyTorpedo, 1, INT_MAX);
        deliver(TaskList, 3, 2, 0, INT_MAX);
        // Submarines sent before the login are not kept; after it, the one entry the message
        // really holds is.
        EXPECT_EQ(hero.getsubDatalen(), round == 0 ? 0 : 1);
        logIn();
    }
    EXPECT_EQ(ItemProcessor::getSingleton()->luaGetAllItemSize(), 1);
}

} // namespace
