/*
 * Plain value records for the game's catalogues: recipes, levels, tasks, shop offers, item types,
 * achievements and VIP levels. TableParser fills several of them by reading a row's columns by
 * position into the fields, so what a field means follows from its place in that read, not from
 * its place in the struct. Numbers start at 0 and texts start empty, so a record can be told from
 * a filled one before anything is read into it.
 */
#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

/// A recipe.
struct stuFormulaType {
    int id = 0;
    int type = 0;
    KXString name;
    int product_id = 0;
    int product_num = 0;
    // Three material pairs follow, read as id then number, in this order.
    int material_id1 = 0;
    int material_num1 = 0;
    int material_id2 = 0;
    int material_num2 = 0;
    int material_id3 = 0;
    int material_num3 = 0;
};

/// The experience that a player level needs.
struct sturelolev {
    // Rows are looked up by their first column, which lands here; level is only the second column.
    int id = 0;
    int level = 0;
    int level_exp = 0;
};

/// A daily task.
struct stuDialyTask {
    int id = 0;
    KXString name;
    KXString describe;
    KXString photo;
    int need_times = 0;
    int award_money = 0;
    int award_diamond = 0;
    int award_active = 0;
    int difficulty = 0;
};

/// A story task.
struct stuTask {
    int id = 0;
    KXString name;
    KXString stricon;
    KXString explain;
    int condition_01 = 0;
    int condition01_data = 0;
    int condition01_param = 0;
    int condition01_map = 0;
    int system_id = 0;
    int money = 0;
    int diamond = 0;
    int item_id = 0;
    int item_num = 0;
};

/// A shop offer.
struct Shop_info {
    int id = 0;
    int _type = 0;
    int itemlist = 0;
    // Declared before this_name but read after it: the name is column 3 of the row and this is
    // column 4.
    int itemtype = 0;
    KXString this_name;
    int position = 0;
    int random_num = 0;
    int random_lev = 0;
    int cost_type = 0;
    int cost_num = 0;
    int special_sell_num = 0;
    KXString special_explain;
    int special_icon = 0;
};

/// An item type in its long form; the bag uses __item_info.
struct stuItemtype {
    unsigned id = 0;
    int sort = 0;
    KXString name;
    int icon = 0;
    KXString description;
    int monopoly = 0;
    int amount_limit = 0;
    int need_profession = 0;
    int need_level = 0;
    int price = 0;
    int emoney = 0;
    int effect_type_1 = 0;
    int effect_param_1 = 0;
    int effect_type_2 = 0;
    int effect_param_2 = 0;
    int effect_type_3 = 0;
    int effect_param_3 = 0;
    unsigned data1 = 0;
    unsigned idPath = 0;
};

/// A row of a file that a script names.
struct CavePara_INFO {
    // Also the key under which getCaveParaInfo keeps the row.
    unsigned itemIdType = 0;
    unsigned uIcon = 0;
    KXString itemName;
    KXString descrip;
};

/// An achievement.
struct __achievemenType__ {
    int id = 0;
    KXString name;
    KXString title;
    KXString description;
    int point = 0;
    int money = 0;
    int diamond = 0;
    int toNum = 0;
};

/// A VIP level.
struct __VIPShow__ {
    int nLevel = 0;
    int nDiamond = 0;
    int nLineNum = 0;
    KXString description;
    int nOrg_diamond = 0;
    int nReal_diamond = 0;
    int nItemtype_num = 0;
    /// "id|name|icon|amount|tip_" for each gift.
    KXString itemstring;
};

using __stuFormulaType__ = stuFormulaType;
using __stuDailyTask__ = stuDialyTask;
using __stuTask__ = stuTask;
using __Shop_info__ = Shop_info;
using __Itemtype__ = stuItemtype;
using __CavePara_INFO__ = CavePara_INFO;
