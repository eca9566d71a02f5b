/*
 * Covers the path from text files to the records that game code and Lua scripts read: the language
 * parser, the row tables, the conversion of columns into fields, and the saved login. Most tests
 * write a small table, trigger a lookup through TableParser or ItemProcessor and compare single
 * fields. Both are singletons that keep loaded rows, so a file has to be in place before the
 * lookup that reads it. The login tests work on the stored bytes as well as on the values read
 * back.
 */
#include "App/Support/Settings.h"
#include "Core/CoreTest.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "KX/KXOutputStream.h"

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

namespace {

TEST(LanguageFile, HasEntriesAndTwoKindsOfComment)
{
    EXPECT_THAT(LanguageTextParser::parse({
                    R"(x "a" y = z "old" // remark)",
                    R"("a"="http://host/")",
                    R"(// "b"="1" /*)",
                    R"("i"="5")",
                    R"(/* "c"="2" */)",
                    R"(/* "d"="3")",
                    R"("e"="4")",
                    R"(*/ "f"="")",
                    R"("g" "no sign")",
                    R"("h"="unclosed)",
                }),
                ElementsAre(Pair("a", "http://host/"), Pair("c", "2"), Pair("f", "")));
}

class Tables : public CoreTest {
protected:
    static TableParser& tables() { return *TableParser::getSingleton(); }
};

TEST_F(Tables, AMissingTextShowsItsKeyAndNewServerSettingsWin)
{
    writeFile("common/zh-cn.ini", "\xef\xbb\xbf\"str1\"=\"你好\"\r\n");
    writeFile("common/srv.ini", R"("TolvikPort"="1")");
    LanguageTextParser::getSingleton()->initdata();
    // The result joins the text of str1, the key str2 standing in for its missing text, nothing
    // for nil, and port 1. The byte order mark and the carriage return in the file must not leak
    // into key or text.
    EXPECT_EQ(evalLua("_LTParser('str1') .. _LTParser('str2') .. _LTParser(nil) .. getAccountServerPort()"),
              "你好str21");
    // The new file is picked up without another initdata(), and its 2 wins over the 1 in srv.ini.
    writeFile("common/newSrv.ini", R"("TolvikPort"="2")");
    EXPECT_EQ(evalLua("LanguageTextParser():valueOfKeyForUpdate('TolvikPort')"), "2");
}

TEST_F(Tables, RowsAreFiledUnderTheirFirstColumn)
{
    writeFile("common/ani/battlePlist.ini", "1|sheet");
    // Rows of s_sys_unlock are filed under Achievement as well. For key 1 the achievement table
    // wins, and within it the last row; key 2 exists only among the unlock rows.
    writeTable("s_sys_unlock", "1|unlock\n2|unlock");
    writeTable("s_achievement", "1|old\n3\n\n1|new||\r\n");
    // The line ending is cut off but the empty trailing columns stay, since they are part of the
    // row.
    EXPECT_EQ(tables().valueOfTable(1, TableId::Achievement), "1|new||");
    EXPECT_EQ(tables().valueOfTable(2, TableId::Achievement), "2|unlock");
    // Row 3 has a key and no further column, so it counts as absent.
    EXPECT_EQ(tables().valueOfTable(3, TableId::Achievement), "");
    // Rows of this table are reachable only through indexTable(), and those of Achievement only
    // through valueOfTable(); each way gives an empty result for the other's table.
    EXPECT_EQ(tables().valueOfTable(1, TableId::BattlePlists), "");
    EXPECT_THAT(tables().indexTable(TableId::BattlePlists), ElementsAre(Pair(1, "1|sheet")));
    EXPECT_TRUE(tables().indexTable(TableId::Achievement).empty());

    for (const auto& [line, text] : {std::pair{0, ""}, {2, "3"}, {5, ""}})
        EXPECT_EQ(TableParser::getTableData("table/s_achievement.txt", line).str(), text);

    // The second load replaces the first instead of adding to it, so key 1 is gone afterwards.
    for (const int key : {1, 2}) {
        writeFile("common/table/s_obj_type.txt", numberedRow(key, 2));
        tables().initmapobjtypedata();
    }
    EXPECT_FALSE(tables().row(1, TableId::ObjectType));
    EXPECT_TRUE(tables().row(2, TableId::ObjectType));
}

// Each row is filled so that a column holds its own index, with the key in column 0. The expected
// number is therefore the index of the column that the field is read from, and a shifted column
// shows at once.
TEST_F(Tables, ColumnsReachTheirFieldsInScripts)
{
    const struct {
        const char* table;
        const char* lookup;
        std::vector<std::pair<const char*, int>> columns;
    } cases[] = {
        {"s_formula_type", "tables:getFormulaTypeByIndex(90)", {{"name:getData()", 2}, {"material_num3", 10}}},
        {"s_point_property", "tables:getpointPropertyDataByKey(90)", {{"y_distance", 6}}},
        {"s_daily_task", "tables:getdailytaskInfoByKey(90)", {{"need_times", 4}, {"difficulty", 8}}},
        {"s_task", "tables:gettaskInfoByKey(90)", {{"condition_01", 4}, {"item_num", 12}}},
        {"s_shop", "tables:getshopInfoByKey(90)", {{"this_name:getData()", 3}, {"itemtype", 4}, {"special_icon", 12}}},
        {"s_level_exp", "tables:getlevelInfoByKey(90) and tables:getlevelInfoByKey(91)", {{"level_exp", 2}}},
        {"s_bomb_type", "tables:getsubmaInfo(90) and tables:getsubmaInfo(91)", {{"ticon", 13}}},
        {"s_bomb_type",
         "items:getBombinfoModeDataInfo(90)",
         {{"SkillId", 12}, {"usLevel", 0}, {"ndistance", 13}, {"base_star", 24}}},
        {"s_submarine_type",
         "items:getSubModeDataInfo(90)",
         {{"grid2_lev", 7}, {"fetter_photo", 25}, {"base_star", 36}}},
        {"itemtype", "items:getSkillItem(90)", {{"idType", 1}, {"data1", 8}, {"exeffect", 12}, {"bagType", 14}}},
        {"itemtype", "items:getSkillItem(91)", {{"exeffect", 201301}}},
        {"s_level_type", "items:getLeveltypeData(90)", {{"time", 20}, {"item_num", 26}}},
        {"s_star_type", "items:getstartypeData(90)", {{"material_type_1", 14}, {"diamond", 21}}},
        {"s_achievement", "items:getChievemenDataInfo(90)", {{"toNum", 7}}},
        {"instance_template", "items:getMapDropItemInfo(90, 2)", {{"uExp", 7}, {"umoney", 8}, {"num", 10}}},
        {"instance_template", "items:getMapDropItemInfo(90, 5)", {{"uExp", 3}, {"num", 6}}},
    };
    for (const auto& record : cases) {
        writeTable(record.table, numberedRow(90, 40));
        runLua(std::string("tables = TableParser:getSingleton() items = ItemProcessor:getSingleton() record = ") +
               record.lookup);
        for (const auto& [field, column] : record.columns)
            EXPECT_EQ(evalLua(std::string("record.") + field), std::to_string(column)) << record.lookup << field;
    }
}

TEST_F(Tables, BattleRecordsTakeTheirColumns)
{
    writeFile("common/table/s_water_run.txt", "2|11|5|6|7|8\n1|11|1\n3|12|9");
    writeTable("instance_template", numberedRow(90, 31));
    writeTable("magictype", numberedRow(90, 28));

    __mapTemp__ dungeon;
    // Reading key 90 twice must not double the flows, and the unknown key 91 must leave the record
    // as it was.
    for (const int key : {90, 90, 91})
        ItemProcessor::getcopyListMapData(key, dungeon);
    EXPECT_THAT((std::vector{dungeon.id, dungeon.startY, dungeon.listConst, dungeon.flowSettings.currentB,
                             dungeon.autoAims[2].typeId, dungeon.autoAims[2].heights[2], dungeon.shotPreview}),
                ElementsAre(90, 4, 6, 17, 26, 29, 30));
    ASSERT_EQ(dungeon.flows.size(), 2u);
    // Two rows have 11 in their second column; the row with 12 is left out. They are ordered by
    // their first column and not by file order, so index 1 is the row "2|11|5|6|7|8".
    EXPECT_THAT(dungeon.flows[1].strengths, ElementsAre(5, 6, 7, 8));

    __BombSkillInfo__ skill;
    // As with the dungeon, the missing key 91 must not wipe what key 90 filled in.
    for (const int key : {90, 91})
        ItemProcessor::getBombSkilldata(key, skill);
    EXPECT_THAT((std::vector{skill.attackRange, skill.attackW, skill.itemid, skill.Slayicon, skill.chargeType,
                             skill.secondBannerName.toInt()}),
                ElementsAre(5, 6, 19, 22, 24, 27));
}

TEST_F(Tables, GiftsEndAtTheFirstUnknownItemAndDropsOwnTheirTip)
{
    writeTable("itemtype", "5|0|oil|50|slippery\n7|0|rope|70|long");
    // Column 6 says 3 gifts, followed by pairs of item and amount: 5 and 2, 6 and 1, 7 and 1. Item
    // 6 is not in itemtype, so the list ends there and item 7 is not shown although it is known.
    writeTable("s_vip", "1|0|0|x|0|0|3|5|2|6|1|7|1");
    writeTable("instance_template", "1|||0|0|7|1");
    EXPECT_EQ(ItemProcessor::getVIPShow(1).itemstring.str(), "5|oil|50|2|slippery_");
    // The collection runs before the tip is read, so a tip that pointed into an object already
    // freed would show up here.
    runLua("drop = ItemProcessor:getSingleton():getMapDropItemInfo(1, 1) collectgarbage()");
    EXPECT_EQ(evalLua("drop.tip"), "long");
}

TEST_F(Tables, NamedFilesAccumulate)
{
    // The key is above 2147483647, so it has to be kept unsigned all the way through.
    EXPECT_EQ(tables().getCaveParaInfo(4000000000u, writeFile("a.txt", "4000000000|2|cave").c_str()).itemIdType,
              4000000000u);
    // The second file does not contain the key; the answer still comes from a.txt, because rows of
    // an earlier file are kept.
    EXPECT_EQ(tables().getCaveParaInfo(4000000000u, writeFile("b.txt", "1|2").c_str()).itemName.str(), "cave");
}

TEST(PropertyCodes, SetOnlyInModeOne)
{
    __battleFighterInfo__ unit;
    __PropertyInfo__ property;
    // Codes and values pair up by position. Code 41 sets both current and full life to 9, 151
    // gives myuAtk its 7 and 31 gives Lucky its 11. The 8 that belongs to 52 must reach none of
    // the checked fields.
    property.codes = {151, 52, 41, 61, 31};
    property.values = {7, 8, 9, 10, 11};
    ItemProcessor::upProperty_data(unit, property);
    EXPECT_THAT((std::vector{unit.myuAtk, unit.nCurrLife, unit.nMaxLife, unit.Lucky, unit.nAtk}),
                ElementsAre(7, 9, 9, 11, 0));

    __TorpedoInfo__ torpedo;
    // 300 is the distance, 51 sets powerWeight to 4, and 11 with its 5 must leave nAtk at 0.
    ItemProcessor::upTorProperty_data(torpedo, {300, {51, 11}, {4, 5}});
    EXPECT_THAT((std::vector{torpedo.Distance, torpedo.powerWeight, torpedo.nAtk}), ElementsAre(300, 4, 0));
}

class SavedLogin : public EngineTest {
protected:
    static std::pair<int, std::string> load()
    {
        // The starting values are ones that no test expects, so a load that leaves its outputs
        // untouched is noticed.
        std::pair<int, std::string> login{-1, "?"};
        TableParser::getUidAndPassword(login.first, login.second);
        return login;
    }
    static std::string stored() { return files::read(kName).value_or(""); }

    static constexpr const char* kName = "common/uidandpassword.ini";
};

TEST_F(SavedLogin, IsNeverStoredInTheClear)
{
    TableParser::setUidAndPassword(42, "987654");
    EXPECT_THAT(stored(), Not(HasSubstr("987654")));
    EXPECT_THAT(load(), Pair(42, "987654"));
    namespace fs = std::filesystem;
    // The key file may be readable and writable by its owner and by nobody else; the comparison is
    // exact, so any extra bit fails.
    EXPECT_EQ(fs::status(settings().keyFolder + "/login.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // Without a folder for the key, the password is given up and not written in the clear: only
    // the id 43 comes back.
    settings().keyFolder.clear();
    TableParser::setUidAndPassword(43, "987654");
    EXPECT_THAT(stored(), Not(HasSubstr("987654")));
    EXPECT_THAT(load(), Pair(43, ""));
}

TEST_F(SavedLogin, AnOlderClearFileIsReadOnceAndRewritten)
{
    KXOutputStream old;
    // The older layout is a leading 9999, the id and then the password as plain text. The first
    // load has to convert the file, and the second proves that the converted one can be read.
    old << 9999 << 42 << KXString("987654");
    writeFile(kName, old.bytes());
    EXPECT_THAT(load(), Pair(42, "987654"));
    EXPECT_THAT(stored(), Not(HasSubstr("987654")));
    EXPECT_THAT(load(), Pair(42, "987654"));
}

TEST_F(SavedLogin, AnyDamageResetsIt)
{
    EXPECT_THAT(load(), Pair(0, ""));
    // Loading with no file has already written a reset file, and its bytes serve as the reference
    // for every damaged case.
    const std::string reset = stored();
    TableParser::setUidAndPassword(42, "987654");
    const std::string sound = stored();

    // The marker, the id, the format, the cipher text and the tag.
    for (const std::size_t at :
         {std::size_t{0}, std::size_t{4}, std::size_t{10}, sound.size() - 17, sound.size() - 1}) {
        std::string damaged = sound;
        // Flips a single bit. Offset 4 lies in the id, so even the part that is not encrypted is
        // covered by the check. Each pass starts from the intact copy, since the load before it
        // replaced the file.
        damaged[at] ^= 1;
        writeFile(kName, damaged);
        EXPECT_THAT(load(), Pair(0, "")) << at;
        EXPECT_EQ(stored(), reset);
    }
    writeFile(kName, sound);
    // The file is intact this time, but a different folder means a different key, and that must be
    // treated like damage.
    settings().keyFolder = scratchPath();
    EXPECT_THAT(load(), Pair(0, "")) << "with another key";
}

} // namespace
