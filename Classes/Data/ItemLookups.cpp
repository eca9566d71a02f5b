/*
 * Turns rows of the data tables into typed records. A lookup finds its row by key through rowOf()
 * and reads consecutive columns into the fields in argument order, so reordering the arguments
 * changes which column a field gets. Overloads that return a record start from a fresh one and
 * fill it through the overload taking a reference. Some lookups go on to a second table: VIP gifts
 * and dungeon drops to the item types, dungeon templates to the water currents.
 */
#include "Data/ItemProcessor.h"

#include "Data/TableParser.h"

namespace {

// Spacing of the level keys. Levels must stay below this, or they run into the keys of the next
// type.
constexpr unsigned kLevelsPerType = 1000;

TableRow rowOf(int key, TableId table)
{
    return TableParser::getSingleton()->row(key, table);
}

// Walks the whole table, because its rows are not keyed by group. A group without rows gives an
// empty list.
std::vector<__FLOW_GROUPINFO__> currentsOfGroup(int groupId)
{
    std::vector<__FLOW_GROUPINFO__> currents;
    for (const auto& [key, line] : TableParser::getSingleton()->indexTable(TableId::WaterCurrent)) {
        __FLOW_GROUPINFO__ r;
        TableRow(line).read(0, r.id, r.groupId, r.strengths[0], r.strengths[1], r.strengths[2], r.strengths[3]);
        if (r.groupId == groupId)
            currents.push_back(r);
    }
    return currents;
}

} // namespace

void ItemProcessor::getItemTypeInfo(int typeId, __item_info& r)
{
    if (const TableRow row = rowOf(typeId, TableId::ItemType))
        row.read(0, r.id, r.idType, r.strName, r.uIcon, r.strTip, r.stAniName, r.dwPrice, r.umoney, r.data1, r.data2,
                 r.data3, r.data4, r.exeffect, r.diamond, r.bagType);
}

// Uses the ordinary item table. An unknown id gives a default record.
__item_info ItemProcessor::getSkillItem(int typeId)
{
    __item_info info;
    getItemTypeInfo(typeId, info);
    return info;
}

void ItemProcessor::getSubModeDataInfo(unsigned typeId, __SubModeData__& r)
{
    const TableRow row = rowOf(typeId, TableId::SubmarineType);
    if (!row)
        return;
    readSubmarineColumns(row, r);
    // Continues at column 14, after the leading columns that readSubmarineColumns() handles;
    // durability is 14 and base_star is 36.
    row.read(14, r.durability, r.fix_time, r.fix_money, r.allicon, r.mp, r.sp, r.limit, r.skill_light, r.max_level,
             r.sell_diamon, r.show_photo, r.fetter_photo, r.showdescription1, r.showdescription2, r.point_max,
             r.need_money, r.unlock_des, r.base_defense, r.base_hp, r.base_x_distance, r.base_y_distance, r.point_group,
             r.base_star);
}

__SubModeData__ ItemProcessor::getSubModeDataInfo(unsigned typeId)
{
    // A fresh record, so an unknown type gives defaults and not the remains of an earlier lookup.
    __SubModeData__ model;
    getSubModeDataInfo(typeId, model);
    return model;
}

int ItemProcessor::getMaxSubmarineType()
{
    return TableParser::getSingleton()->Get_Max_Submarine_Type();
}

void ItemProcessor::getBombinfoModeDataInfo(unsigned typeId, __BombinfoModeData__& r)
{
    // For an owned torpedo, level_type (column 8) goes on to getLevelStep() and SkillId (column
    // 12) to getBombSkilldata().
    if (const TableRow row = rowOf(typeId, TableId::BombType))
        row.read(0, r.id, r.name, r.unlock_rule, r.lookface, r.icon, r.des, r.fire_type, r.itemid, r.level_type,
                 r.star_type, r.fetter_magic, r.sicon, r.SkillId, r.ndistance, r.max_level, r.sell_diamon, r.show_photo,
                 r.Ydistance, r.fatter_photo, r.hurt_effect, r.hurt_effect_index, r.showdescription1,
                 r.showdescription2, r.fatter_sub, r.base_star);
}

__BombinfoModeData__ ItemProcessor::getBombinfoModeDataInfo(unsigned typeId)
{
    __BombinfoModeData__ model;
    getBombinfoModeDataInfo(typeId, model);
    return model;
}

void ItemProcessor::getBombSkilldata(int magicId, __BombSkillInfo__& r)
{
    const TableRow row = rowOf(magicId, TableId::MagicType);
    if (!row)
        return;
    row.read(0, r.idRole, r.nLookface, r.szName, r.nsort, r.nAtk, r.attackRange, r.attackW, r.Particleid, r.attackStyle,
             r.hurtEffect, r.hurtEffect_type, r.hurtEffect_index, r.hurtTargetAction, r.hurtblastAction, r.lack,
             r.nSound, r.nattackSound, r.bufBegin, r.bufEnd, r.itemid, r.StateType, r.StateNum, r.Slayicon);
    // The read above ends at column 22 with Slayicon, so column 23 is deliberately passed over by
    // starting again at 24.
    row.read(24, r.chargeType, r.chargeName, r.bannerName, r.secondBannerName);
}

void ItemProcessor::getLeveltypeData(int key, __levelType__& r)
{
    // The sixth addition does not follow the fifth: additions 1 to 5 fill columns 4 to 13, while
    // the sixth sits in 22 and 23, after the materials, time and money.
    if (const TableRow row = rowOf(key, TableId::LevelType))
        row.read(0, r.id, r.type, r.level, r.need_star, r.addition_type_1, r.addition_param_1, r.addition_type_2,
                 r.addition_param_2, r.addition_type_3, r.addition_param_3, r.addition_type_4, r.addition_param_4,
                 r.addition_type_5, r.addition_param_5, r.material_type_1, r.material_num_1, r.material_type_2,
                 r.material_num_2, r.material_type_3, r.material_num_3, r.time, r.money, r.addition_type_6,
                 r.addition_param_6, r.diamond, r.item_id, r.item_num);
}

__levelType__ ItemProcessor::getLeveltypeData(int key)
{
    __levelType__ level;
    getLeveltypeData(key, level);
    return level;
}

__levelType__ ItemProcessor::getLevelStep(int levelType, int level)
{
    // Type 3 at level 12 gives key 3012. The constant is unsigned, so the sum is too, and it is
    // cast back for the lookup.
    return getLeveltypeData(static_cast<int>(levelType * kLevelsPerType + level));
}

starType ItemProcessor::getstartypeData(int key)
{
    starType r;
    // The row is not tested first; this relies on read() leaving the defaults in place when there
    // is no row.
    rowOf(key, TableId::StarType)
        .read(0, r.id, r.type, r.star, r.need_level, r.addition_type_1, r.addition_multiple_1, r.addition_type_2,
              r.addition_multiple_2, r.addition_type_3, r.addition_multiple_3, r.addition_type_4, r.addition_multiple_4,
              r.addition_type_5, r.addition_multiple_5, r.material_type_1, r.material_num_1, r.material_type_2,
              r.material_num_2, r.material_type_3, r.material_num_3, r.money, r.diamond);
    return r;
}

__achievemenType__ ItemProcessor::getChievemenDataInfo(unsigned key)
{
    __achievemenType__ r;
    rowOf(key, TableId::Achievement)
        .read(0, r.id, r.name, r.title, r.description, r.point, r.money, r.diamond, r.toNum);
    return r;
}

__VIPShow__ ItemProcessor::getVIPShow(unsigned level)
{
    // Columns 0 to 6 hold the fixed fields. Gifts follow as pairs of item type and amount.
    constexpr int kFirstGiftColumn = 7;

    __VIPShow__ r;
    const TableRow row = rowOf(level, TableId::Vip);
    row.read(0, r.nLevel, r.nDiamond, r.nLineNum, r.description, r.nOrg_diamond, r.nReal_diamond, r.nItemtype_num);
    // Two gifts use columns 7, 8 and 9, 10. The row's size also bounds the loop, in case the
    // stated number exceeds the columns present.
    for (int gift = 0, column = kFirstGiftColumn; gift < r.nItemtype_num && column < row.size(); ++gift, column += 2) {
        // The first unknown item type ends the list, so later gifts are left out as well.
        const TableRow item = rowOf(row.number(column), TableId::ItemType);
        if (!item)
            break;
        // Builds id, name, icon, amount and tip, with '_' closing the entry, the last one
        // included: item 12 named A with icon 5, amount 3 and tip B becomes "12|A|5|3|B_".
        r.itemstring += item.text(0) + '|' + item.text(2) + '|' + item.text(3) + '|' +
                        std::to_string(row.number(column + 1)) + '|' + item.text(4) + '_';
    }
    return r;
}

void ItemProcessor::getMapData(int key, __mapDatainfo__& r)
{
    if (const TableRow row = rowOf(key, TableId::Map))
        row.read(0, r.id, r.name, r.extraText, r.tmxNo, r.extraValue, r.music, r.bgNo);
}

void ItemProcessor::getcopyListMapData(int key, __mapTemp__& r)
{
    TableParser::getSingleton()->initFlowGroupData();
    const TableRow row = rowOf(key, TableId::InstanceTemplate);
    if (!row)
        return;

    row.read(0, r.id, r.name, r.mapKey, r.startX, r.startY, r.des, r.listConst, r.icon, r.mapInfo, r.entryParam,
             r.extraValue);
    FlowSettings& flow = r.flowSettings;
    // The flow settings take columns 11 to 17, which is why the aim entries start at 18.
    row.read(11, flow.groupId, flow.mode, flow.parameter, flow.roundA, flow.currentA, flow.roundB, flow.currentB);
    int column = 18;
    // An entry takes four columns, a type and three heights: the first uses 18 to 21, the second
    // 22 to 25. The number of entries therefore decides where shotPreview is read.
    for (AutoAim& aim : r.autoAims) {
        row.read(column, aim.typeId, aim.heights[0], aim.heights[1], aim.heights[2]);
        column += 4;
    }
    row.read(column, r.shotPreview);
    // Needs the groupId read above. The assignment replaces currents left in the record by an
    // earlier call.
    r.flows = currentsOfGroup(flow.groupId);
}

stDropItemInfo ItemProcessor::getMapDropItemInfo(unsigned mapId, int kind)
{
    const TableRow row = rowOf(mapId, TableId::InstanceTemplate);
    stDropItemInfo drop;
    int itemTypeId = 0;
    row.read(0, drop.mapid);
    row.read(kind == 2 ? 7 : kind == 3 ? 11 : 3, drop.uExp, drop.umoney, itemTypeId, drop.num);
    // Without an item, drop.info keeps its defaults, and the tip below is taken from those.
    if (itemTypeId > 0)
        getItemTypeInfo(itemTypeId, drop.info);
    drop.tip = drop.info.strTip.str();
    return drop;
}
