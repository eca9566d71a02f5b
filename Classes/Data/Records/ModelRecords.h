/*
 * Records for submarine and torpedo models and for what their levels, stars and strengthening
 * points cost and bring. The leading submarine columns form a base struct, so one reader can fill
 * either that part alone or the same part of a full model. The battle records embed the full
 * submarine and torpedo models by value, so a fighter or torpedo carries its own copy.
 */
#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

/// The leading columns of a submarine model.
struct __SsubmarineData__ {
    // The fourteen fields here match columns 0 to 13 in the order readSubmarineColumns reads them;
    // a field added or moved has to be matched there.
    int id = 0;
    KXString name;
    int unlock_rule = 0;
    KXString face_photo_id;
    int icon = 0;
    KXString des;
    int grid1_lev = 0;
    int grid2_lev = 0;
    int grid3_lev = 0;
    int fetter_bomb = 0;
    int fetter_magic = 0;
    int level_type = 0;
    int star_type = 0;
    int ticon = 0;
};

/// A submarine model.
struct __SubModeData__ : __SsubmarineData__ {
    // These fields are beyond what readSubmarineColumns fills, so after that call alone they keep
    // their earlier values.
    int durability = 0;
    int fix_time = 0;
    int fix_money = 0;
    int allicon = 0;
    int mp = 0;
    int sp = 0;
    int limit = 0;
    KXString skill_light;
    int max_level = 0;
    int sell_diamon = 0;
    int show_photo = 0;
    int fetter_photo = 0;
    KXString showdescription1;
    KXString showdescription2;
    int point_max = 0;
    int need_money = 0;
    KXString unlock_des;
    int base_defense = 0;
    int base_hp = 0;
    int base_x_distance = 0;
    int base_y_distance = 0;
    int point_group = 0;
    int base_star = 0;
};

/// A torpedo model.
struct __BombinfoModeData__ {
    int id = 0;
    KXString name;
    int unlock_rule = 0;
    KXString lookface;
    int icon = 0;
    KXString des;
    int fire_type = 0;
    int itemid = 0;
    int level_type = 0;
    int star_type = 0;
    int fetter_magic = 0;
    int sicon = 0;
    int SkillId = 0;
    int order_level = 0;
    int type = 0;
    // An int here, but 16 bits wide in __TorpedoInfo__; a value above 65535 would wrap when copied
    // there.
    int usLevel = 0;
    int ndistance = 0;
    int max_level = 0;
    int sell_diamon = 0;
    int show_photo = 0;
    int Ydistance = 0;
    int fatter_photo = 0;
    KXString hurt_effect;
    KXString hurt_effect_index;
    KXString showdescription1;
    KXString showdescription2;
    int fatter_sub = 0;
    int base_star = 0;
};

/// What one level of a model costs and brings. An addition type is a property code.
struct __levelType__ {
    int id = 0;
    int type = 0;
    int level = 0;
    int need_star = 0;
    int addition_type_1 = 0;
    int addition_param_1 = 0;
    int addition_type_2 = 0;
    int addition_param_2 = 0;
    int addition_type_3 = 0;
    int addition_param_3 = 0;
    int addition_type_4 = 0;
    int addition_param_4 = 0;
    int addition_type_5 = 0;
    int addition_param_5 = 0;
    int material_type_1 = 0;
    int material_num_1 = 0;
    int material_type_2 = 0;
    int material_num_2 = 0;
    int material_type_3 = 0;
    int material_num_3 = 0;
    int time = 0;
    int money = 0;
    // The sixth addition pair stands apart from the first five, behind the materials, time and
    // money, so the pairs can't be walked as one block.
    int addition_type_6 = 0;
    int addition_param_6 = 0;
    int diamond = 0;
    int item_id = 0;
    int item_num = 0;
};

/// What one star of a model costs and brings.
struct starType {
    int id = 0;
    int type = 0;
    int star = 0;
    int need_level = 0;
    int addition_type_1 = 0;
    // Stars have five addition pairs, against six for a level.
    int addition_multiple_1 = 0;
    int addition_type_2 = 0;
    int addition_multiple_2 = 0;
    int addition_type_3 = 0;
    int addition_multiple_3 = 0;
    int addition_type_4 = 0;
    int addition_multiple_4 = 0;
    int addition_type_5 = 0;
    int addition_multiple_5 = 0;
    int material_type_1 = 0;
    int material_num_1 = 0;
    int material_type_2 = 0;
    int material_num_2 = 0;
    int material_type_3 = 0;
    int material_num_3 = 0;
    int money = 0;
    int diamond = 0;
};

/// What strengthening points bring.
struct stuPointProperty {
    // The row's key. getpointPropertyDataByKey searches by this first column, not by ngroup or
    // point.
    int id = 0;
    int ngroup = 0;
    int point = 0;
    int hp = 0;
    int defense = 0;
    int x_distance = 0;
    int y_distance = 0;
};
