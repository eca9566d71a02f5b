/*
 * Checks what the player's data becomes when server messages arrive: money, submarines, torpedoes,
 * bag, dungeons and rewards. Each test writes the tables it needs, delivers messages and then asks
 * the Hero and ItemProcessor singletons, which hold the state that the messages change. Values
 * that a message lacks are looked up in the tables, so a table has to be written before the
 * message that needs it. Calls into watched script functions are collected and compared through
 * takeCalls.
 */
#include "Core/CoreTest.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "UI/Controls/DragButton.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Player : public CoreTest {
protected:
    Player() { writeTable("itemtype", "30001|1500|net\n45000|45000|ore\n150001|1500|mine\n7|1000000|hull"); }

    // Lists the items in bag order, up to the first index for which luaGetItem gives null. The ids
    // are those of the itemtype table, not the numbers that come first in each entry of a message.
    std::vector<int> bag() const
    {
        std::vector<int> types;
        for (int index = 0; const Item* item = items.luaGetItem(index); ++index)
            types.push_back(item->id);
        return types;
    }

    Hero& hero = *Hero::getSingleton();
    ItemProcessor& items = *ItemProcessor::getSingleton();
};

TEST_F(Player, MoneyIsShortened)
{
    // This call and setGuide come before logIn, so both have to work without a login reply.
    EXPECT_EQ(hero.getStrMoney().str(), "");
    hero.setGuide(3);
    logIn();
    // From 10000 on, whole units are kept and the rest is cut: 12345 / 10000 = 1, and 4000000000 /
    // 100000000 = 40. The last amount also exceeds a signed int.
    for (const auto& [money, text] :
         {std::pair{9999u, "9999"}, {12345u, "1str0285"}, {99999999u, "9999str0285"}, {4000000000u, "40str0284"}}) {
        hero.getHeroInfo()->dwMoney = money;
        EXPECT_EQ(hero.getStrMoney().str(), text);
    }
}

TEST_F(Player, SubmarinesTakeTheirModelsAndMissesRepeatTheLastResult)
{
    writeTable("s_submarine_type", numberedRow(20, 37) + numberedRow(21, 37));
    logIn();
    deliver(MessageId::Submarines, 2, 1, 20, 3, 4, 2, 20, 5, 6);
    deliver(MessageId::SubmarineUpdate, 9, 20, 7, 8);
    deliver(MessageId::SubmarineUpdate, 10, 21, 1, 1);

    // Two submarines and two updates leave three entries, so one update does not lengthen the
    // list. The update for 9 brings only 9, 20, 7 and 8; the expected 3, 10 and 17 come from the
    // table row of type 20.
    ASSERT_EQ(hero.getsubDatalen(), 3);
    const __battleFighterInfo__ updated = hero.getSubInfo(1);
    EXPECT_THAT((std::vector<int>{static_cast<int>(updated.idRole), updated.usLevel, updated.order_level,
                                  updated.nLookface.toInt(), updated.fetter_magic, updated.poto_icon}),
                ElementsAre(9, 7, 8, 3, 10, 17));
    // Index 5 is past the end and repeats the 9 that getSubInfo found last. getIDSubInfo does not
    // share that result and gives an empty record with id 0.
    EXPECT_EQ(hero.getSubInfo(5).idRole, 9u);
    EXPECT_EQ(hero.getIDSubInfo(5).idRole, 0u);
    EXPECT_EQ(hero.getTypeIDSubInfo(20).idRole, 1u);

    // The script gets a copy, so its change must not reach the hero's own list.
    runLua("Hero:getSingleton():getSubInfo(0).usLevel = 99");
    EXPECT_EQ(hero.getSubInfo(0).usLevel, 3);
    deliver(MessageId::Preparation, 21, 0, 1, 2, 3, 4);
    EXPECT_EQ(hero.getFaceIconID(), 4);
}

TEST_F(Player, TorpedoesTakeTheirModelLevelAndExplosion)
{
    writeTable("s_bomb_type", numberedRow(30, 25));
    writeTable("s_level_type", "8002|0|0|0|51|66");
    writeTable("magictype", "12|other|boom|0|5000");
    logIn();
    deliver(MessageId::Torpedoes, 1, 1, 30, 2, 0);
    deliver(MessageId::TorpedoUpdate, 5, 30, 3, 1);

    // The update for 5 takes the place of torpedo 1, which has the same type 30. Its message holds
    // neither 66, from s_level_type, nor 5000, from magictype.
    ASSERT_EQ(hero.getTorpedoinfolen(), 1);
    const __TorpedoInfo__ torpedo = hero.getIDTorpedoInfo(5);
    EXPECT_THAT((std::vector<int>{torpedo.usLevel, torpedo.powerWeight, torpedo.Distance, torpedo.yDistance,
                                  torpedo.Slayicon, torpedo.bombSkill.nAtk, torpedo.bombSkill.nLookface.toInt()}),
                ElementsAre(3, 66, 13, 17, 11, 5000, 3));
}

TEST_F(Player, AutomaticPlayIsMarkedOnce)
{
    writeImage("common/ani/plist/1101.pn", engine::Image(8, 8));
    writeFile("common/ani/plist/1101.plist", R"(<plist><dict><key>image</key><string>1101.pn</string>
        <key>animations</key><dict><key>1138</key><dict><key>frameWidth</key><integer>8</integer>
        <key>frameHeight</key><integer>8</integer><key>frameCount</key><integer>1</integer></dict></dict></dict></plist>)");
    logIn();
    hero.setAutoWork(true);
    // If the second call added another marker, the single switch-off below would leave one behind.
    hero.setAutoWork(true);
    EXPECT_NE(ui().getChildByTag(kPlayerId), nullptr);
    hero.setAutoWork(false);
    EXPECT_EQ(ui().getChildByTag(kPlayerId), nullptr);
}

TEST_F(Player, TheBagFollowsTheServer)
{
    watch({"RedDotManage_setBagFlag", "RedDotManage_setComposeFlag"});
    deliver(MessageId::BagItems, 3, 1, 30001, 5, 0, 2, 150001, 1, 0, 3, 7, 1, 0);
    // The update reuses number 1, which belonged to 30001, so that item goes and 45000 joins at
    // the end.
    deliver(MessageId::ItemUpdate, 1, 45000, 3, 0);
    EXPECT_THAT(bag(), ElementsAre(150001, 7, 45000));
    EXPECT_EQ(takeCalls(), "RedDotManage_setBagFlag() RedDotManage_setComposeFlag()");
    EXPECT_EQ(items.getTorpedoItem().size(), 1u);
    EXPECT_THAT((std::vector{items.getItemPostionType(7), items.getItemPostionType(150001),
                             items.getItemPostionType(45000), items.getItemPostionType(8)}),
                ElementsAre(102, 100, 105, 200));

    // An amount of 0 removes the item. The entry is found by its type here, as number 0 belongs to
    // none, and the watched functions are not called.
    deliver(MessageId::ItemUpdate, 0, 150001, 0, 0);
    EXPECT_THAT(bag(), ElementsAre(7, 45000));
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(Player, UsedUpItemsLeaveNothingDangling)
{
    deliver(MessageId::BagItems, 2, 1, 30001, 2, 0, 2, 150001, 0, 0);
    runLua("net = ItemProcessor:getSingleton():getItem(30001) data = net:getData()");
    EXPECT_EQ(items.getTempItemByTypeID(1500), 2);

    // Two pieces give 1, then 0, and the item leaves the bag; the third call finds nothing and
    // gives -1. The braces guarantee that the calls run from left to right.
    EXPECT_THAT((std::vector{items.useitems(30001), items.useitems(30001), items.useitems(30001)}),
                ElementsAre(1, 0, -1));
    EXPECT_EQ(items.getTempItemTypeObj(0)->id, 150001);
    EXPECT_EQ(items.getTempItemTypeObj(1), nullptr);
    // The script still holds both objects of the item that is gone. Using them has to raise a Lua
    // error, which pcall returns as its second result, rather than reach freed memory.
    EXPECT_THAT(evalLua("select(2, pcall(function() return net:getAmount() end))"), HasSubstr("invalid 'self'"));
    EXPECT_THAT(evalLua("select(2, pcall(function() return data.id end))"), HasSubstr("invalid 'self'"));

    // An item that arrived with amount 0 is present, so using it gives 0 instead of -1, and
    // removes it.
    EXPECT_EQ(items.useitems(150001), 0);
    EXPECT_TRUE(bag().empty());
}

TEST_F(Player, DragButtonsNameTheirItem)
{
    deliver(MessageId::BagItems, 1, 1, 30001, 2, 0);
    auto* button = makeWidget<DragButton>();
    EXPECT_EQ(items.getItemByNode(button), nullptr);
    EXPECT_EQ(items.getItemPlace(nullptr), 1024);
    // The button knows its item only by this record; before it is set, the lookup gives null.
    button->setScriptRecord(Item_Script_Data{.nItemID = 30001, .nPlace = 3, .nPos = 4});
    EXPECT_EQ(items.getItemByNode(button), items.getItem(30001));
    EXPECT_EQ(items.getItemPos(button), 4);
}

TEST_F(Player, DungeonsComeWithTheirMaps)
{
    watch({"CopyGameListWnd"});
    writeTable("instance_template", "1|Reef|8|0|0|shallow|5|6");
    writeTable("s_map", numberedRow(8, 7));
    deliver(MessageId::DungeonList, 20, 4, 1, 3, 2, 9, 3, 0, 4, 2);
    // A list announcing 51 entries is refused whole: the 20 of the first message stays and the
    // window function is not called again.
    deliver(MessageId::DungeonList, 30, 51, 1, 1);

    EXPECT_EQ(takeCalls(), "CopyGameListWnd()");
    EXPECT_EQ(items.getcopylistConst(), 20);
    EXPECT_EQ(items.getAllcopyListMapLevel(), 5);
    EXPECT_STREQ(items.getcopyListName(0), "Reef");
    EXPECT_STREQ(items.getcopyListdes(-1), "");
    // Four entries came, so index 4 is one past the end; the id then reads as 0, the map and its
    // level as -1.
    EXPECT_THAT((std::vector{items.getcopyListMapid(0), items.getcopyListConst(0), items.getcopyListid(4),
                             items.getcopyListMapLevel(4), items.getcopyListMapid(4)}),
                ElementsAre(8, 5, 0, -1, -1));
}

TEST_F(Player, RewardsKeepFiveEntriesAndOpenTheirWindowOnce)
{
    watch({"Settlement_openWnd", "WinCopyAchievementnew", "pvpReward_openWnd", "profitReward_openWnd"});
    // Six entries of three numbers, then a 3. Only five entries are kept, but the sixth must still
    // be read or the 3 would be taken from the wrong place. Entry 12 ends in 5 instead of 0 and is
    // not among the items, which leaves 11, 13, 14 and 15.
    deliver(MessageId::DungeonReward, 6, 11, 1, 0, 12, 2, 5, 13, 3, 0, 14, 4, 0, 15, 5, 0, 16, 6, 0, 3);
    EXPECT_EQ(takeCalls(), "Settlement_openWnd()");
    EXPECT_THAT(
        (std::vector{items.getcopyRewardinfoSize(), items.getcopyRewardIteminfoSize(), items.getwincopyStatnum(),
                     items.getCopyRewardTypeData(5), items.getcopyRewardTypeinfo(2, 1), items.getcopyRewardIteminfo(3),
                     items.getCopyReawardItemIndexData(3), items.getCopyReawardItemIndexNum(4)}),
        ElementsAre(5, 4, 3, 2, 5, 0, 15, -1));

    // These windows open after a delay. The second message comes while the first still waits and
    // replaces it, so WinCopyAchievementnew is never called.
    deliver(MessageId::WinDungeon, 0, 1);
    stepSeconds(0.1);
    deliver(MessageId::PvpReward, 0, 1);
    stepSeconds(0.15);
    EXPECT_EQ(takeCalls(), "");
    stepSeconds(1);
    EXPECT_EQ(takeCalls(), "pvpReward_openWnd()");
    EXPECT_EQ(items.getcopyRewardIteminfo(0), -1);

    deliver(MessageId::ProfitEarnings, 0, 1);
    // The waiting call has to vanish with the singleton.
    ItemProcessor::purgeSingleton();
    stepSeconds(1);
    EXPECT_EQ(takeCalls(), "");
}

} // namespace
