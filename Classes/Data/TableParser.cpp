/*
 * Loads the game's text tables and turns their rows into records on demand. Each table maps the
 * number in a row's first column to the unsplit line, and a lookup splits that line again every
 * time it is asked for. initData fills the tables marked for the start, while those that belong to
 * a map have to be read through reload. Lookups of unknown tables or keys end in shared empty
 * values instead of errors, but two getters answer with the last row they found.
 */
#include "Data/TableParser.h"

#include "App/Support/Resources.h"

#include <algorithm>

namespace {

enum class Loading { AtStart, WithMap };

struct TableFile {
    TableId id;
    const char* name;
    Loading loading = Loading::AtStart;
};

// Ties each table to its file. BombTypeCopy and BombType name the same file but are kept as two
// separate tables, so reloading one leaves the other as it was.
constexpr TableFile kTableFiles[] = {
    {TableId::OldMonsterType, "table/monstertype.txt"},
    {TableId::MagicType, "table/magictype.txt"},
    {TableId::MapObjectData, "table/MapobjData.txt"},
    {TableId::MapObjectLayout, "table/MapAllobjinfo.txt"},
    {TableId::ItemType, "table/itemtype.txt"},
    {TableId::MapGoldLayout, "table/Mapgoldeninfo.txt"},
    {TableId::LevelExperience, "table/s_level_exp.txt"},
    {TableId::SubmarineSound, "table/sub_sound.txt"},
    {TableId::MonsterAi, "table/monster_ai.txt"},
    {TableId::MonsterGenerator, "table/monstergen.txt"},
    {TableId::PlayerStart, "table/playposdata.txt"},
    {TableId::ZipConfig, "table/zipConif.txt"},
    {TableId::InstanceTemplate, "table/instance_template.txt"},
    {TableId::GoldItem, "table/gold_item.txt"},
    {TableId::SubmarineType, "table/s_submarine_type.txt"},
    {TableId::PointProperty, "table/s_point_property.txt"},
    {TableId::BombTypeCopy, "table/s_bomb_type.txt"},
    {TableId::BombType, "table/s_bomb_type.txt"},
    {TableId::SellItems, "table/sell_items.txt"},
    {TableId::MonsterType, "table/s_monstertype.txt"},
    {TableId::MonsterSubmarine, "table/s_monster_sub.txt"},
    {TableId::MonsterBomb, "table/s_monster_bomb.txt"},
    {TableId::MonsterItem, "table/s_monster_item.txt"},
    {TableId::Map, "table/s_map.txt"},
    {TableId::Shop, "table/s_shop.txt"},
    {TableId::StarType, "table/s_star_type.txt"},
    {TableId::LevelType, "table/s_level_type.txt"},
    {TableId::Task, "table/s_task.txt"},
    {TableId::DailyTask, "table/s_daily_task.txt"},
    {TableId::FormulaType, "table/s_formula_type.txt"},
    {TableId::Vip, "table/s_vip.txt"},
    {TableId::Achievement, "table/s_achievement.txt"},
    {TableId::SystemUnlock, "table/s_sys_unlock.txt"},
    {TableId::BattlePlists, "ani/battlePlist.ini"},
    {TableId::SpecialObjects, "table/s_instance_special_objects.txt", Loading::WithMap},
    {TableId::WaterCurrent, "table/s_water_run.txt", Loading::WithMap},
    {TableId::ObjectType, "table/s_obj_type.txt", Loading::WithMap},
};

// The tables that indexTable hands out whole; for others it gives an empty table.
constexpr TableId kWalkableTables[] = {TableId::MonsterItem, TableId::WaterCurrent, TableId::SellItems,
                                       TableId::BattlePlists, TableId::SystemUnlock};

// Returns a reference, so a missing key needs a string that outlives the call. A found line is
// valid only until its table is reloaded or the row is overwritten.
const std::string& lineOf(const TableParser::Table& table, int key)
{
    static const std::string missing;
    const auto line = table.find(key);
    return line != table.end() ? line->second : missing;
}

} // namespace

// Adds to what the table already holds: of two rows with key 7 the later one stays, whether they
// come from one file or from two calls.
void TableParser::parse(const std::string& path, Table& table)
{
    for (std::string& line : readLines(path)) {
        // Rows with fewer than two columns are skipped. std::move by itself moves nothing; the key
        // is worked out before the assignment takes the line's text.
        if (const TableRow columns(line); columns.size() >= 2)
            table[columns.number(0)] = std::move(line);
    }
}

// Starts from an empty table, so unlike a repeated parse into the same table it keeps no rows that
// have left the file.
TableParser::Table TableParser::load(const std::string& name)
{
    Table table;
    parse(resourcePath(name), table);
    return table;
}

void TableParser::initData()
{
    // parse only adds and overwrites. Since this table is walked row by row, entries left from an
    // earlier call would otherwise still turn up.
    m_tables.erase(TableId::BattlePlists);
    for (const TableFile& file : kTableFiles) {
        if (file.loading == Loading::AtStart)
            parse(resourcePath(file.name), m_tables[file.id]);
    }
}

void TableParser::reload(TableId table)
{
    // Replaces the whole table, which invalidates references to its old rows. The id must be
    // listed in kTableFiles, because the search result is used directly; TableId::None is not
    // listed.
    m_tables[table] = load(std::ranges::find(kTableFiles, table, &TableFile::id)->name);
}

// Uses find rather than the index operator, so asking for a table that isn't loaded doesn't create
// it and yields the shared empty one.
const TableParser::Table& TableParser::rows(TableId table) const
{
    static const Table none;
    const auto found = m_tables.find(table);
    return found != m_tables.end() ? found->second : none;
}

const std::string& TableParser::valueOfTable(int key, TableId table) const
{
    if (table == TableId::BattlePlists)
        table = TableId::None; // it can only be walked
    else if (table == TableId::Achievement && !rows(table).contains(key))
        table = TableId::SystemUnlock;
    return lineOf(rows(table), key);
}

// Returns a copy, so a caller can keep walking it after a reload, at the cost of copying every
// line.
TableParser::Table TableParser::indexTable(TableId table) const
{
    return std::ranges::count(kWalkableTables, table) > 0 ? rows(table) : Table();
}

// Only these two tables report their size. The other walkable ones give 0 even when they have
// rows, so 0 doesn't prove a table empty.
int TableParser::indexDataLen(TableId table) const
{
    return table == TableId::MonsterItem || table == TableId::SellItems ? rowCount(table) : 0;
}

// Treats the text as a row and takes its first column; null counts as empty text.
unsigned TableParser::stringToUint(const char* text)
{
    return TableRow(text ? text : "").number(0);
}

// Lines count from 1: in a file of three, 1 to 3 return a line, while 0 and 4 return an empty
// text. The file is read anew on each call.
KXString TableParser::getTableData(const char* name, int number)
{
    const std::vector<std::string> lines = readLines(resourcePath(name ? name : ""));
    return number >= 1 && number <= std::ssize(lines) ? lines[number - 1] : "";
}

stuFormulaType TableParser::getFormulaTypeByIndex(unsigned key) const
{
    stuFormulaType r;
    // read fills its arguments from successive columns, starting at column 0. Their order is
    // therefore the file's column order, here and in the getters below, and swapping two of them
    // swaps the data.
    row(key, TableId::FormulaType)
        .read(0, r.id, r.type, r.name, r.product_id, r.product_num, r.material_id1, r.material_num1, r.material_id2,
              r.material_num2, r.material_id3, r.material_num3);
    return r;
}

stuPointProperty TableParser::getpointPropertyDataByKey(unsigned key) const
{
    stuPointProperty r;
    row(key, TableId::PointProperty).read(0, r.id, r.ngroup, r.point, r.hp, r.defense, r.x_distance, r.y_distance);
    return r;
}

stuDialyTask TableParser::getdailytaskInfoByKey(unsigned key) const
{
    stuDialyTask r;
    row(key, TableId::DailyTask)
        .read(0, r.id, r.name, r.describe, r.photo, r.need_times, r.award_money, r.award_diamond, r.award_active,
              r.difficulty);
    return r;
}

stuTask TableParser::gettaskInfoByKey(unsigned key) const
{
    stuTask r;
    row(key, TableId::Task)
        .read(0, r.id, r.name, r.stricon, r.explain, r.condition_01, r.condition01_data, r.condition01_param,
              r.condition01_map, r.system_id, r.money, r.diamond, r.item_id, r.item_num);
    return r;
}

Shop_info TableParser::getshopInfoByKey(unsigned key) const
{
    Shop_info r;
    // this_name comes before itemtype here, unlike in the struct; this order is the one that
    // matches the file.
    row(key, TableId::Shop)
        .read(0, r.id, r._type, r.itemlist, r.this_name, r.itemtype, r.position, r.random_num, r.random_lev,
              r.cost_type, r.cost_num, r.special_sell_num, r.special_explain, r.special_icon);
    return r;
}

stuItemtype TableParser::getItemInfoByKey(unsigned key) const
{
    stuItemtype r;
    row(key, TableId::None)
        .read(0, r.id, r.sort, r.name, r.icon, r.description, r.monopoly, r.amount_limit, r.need_profession,
              r.need_level, r.price, r.emoney, r.effect_type_1, r.effect_param_1, r.effect_type_2, r.effect_param_2,
              r.effect_type_3, r.effect_param_3, r.data1, r.idPath);
    return r;
}

// Takes the path as given, without resourcePath, and reads the file on each call.
CavePara_INFO TableParser::getCaveParaInfo(unsigned key, const char* path)
{
    for (const std::string& line : readLines(path ? path : ""))
        m_caveRows[TableRow(line).number(0)] = line;

    CavePara_INFO r;
    TableRow(lineOf(m_caveRows, key)).read(0, r.itemIdType, r.uIcon, r.itemName, r.descrip);
    return r;
}

sturelolev TableParser::getlevelInfoByKey(unsigned key)
{
    // An unknown key leaves m_lastLevel alone, so the caller gets the last level found. After a
    // hit on key 5, a missing key 999 returns level data of key 5; compare the id to tell them
    // apart.
    if (const TableRow columns = row(key, TableId::LevelExperience))
        columns.read(0, m_lastLevel.id, m_lastLevel.level, m_lastLevel.level_exp);
    return m_lastLevel;
}

// Keeps the last record found in the same way as getlevelInfoByKey, so a missing key repeats the
// previous answer.
__SsubmarineData__ TableParser::getsubmaInfo(int key)
{
    if (const TableRow columns = row(key, TableId::BombTypeCopy))
        readSubmarineColumns(columns, m_lastSubmarine);
    return m_lastSubmarine;
}

// Takes the base struct by reference, so a full __SubModeData__ can be passed too and only its
// leading part is written. Columns 0 to 13 are used, ending with ticon.
void readSubmarineColumns(const TableRow& row, __SsubmarineData__& r)
{
    row.read(0, r.id, r.name, r.unlock_rule, r.face_photo_id, r.icon, r.des, r.grid1_lev, r.grid2_lev, r.grid3_lev,
             r.fetter_bomb, r.fetter_magic, r.level_type, r.star_type, r.ticon);
}
