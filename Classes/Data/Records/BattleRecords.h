#pragma once

#include "Data/Records/ModelRecords.h"

#include <array>
#include <cstdint>
#include <vector>

/// How a torpedo or skill flies, explodes and affects its target.
struct __BombSkillInfo__ {
    /// The skill id; 0 when there is none.
    int idRole = 0;
    std::uint16_t usLevel = 0;
    KXString nLookface;
    KXString szName;
    /// The skill kind.
    int nsort = 0;
    /// The blast multiplier, in ten-thousandths.
    int nAtk = 0;
    KXString stater_effectlookface;
    KXString end_effectlookface;
    /// The explosion's file, its kind (1 skeleton, 2 layered frames) and its animation.
    KXString hurtEffect;
    int hurtEffect_type = 0;
    KXString hurtEffect_index;
    int attackW = 0;
    int attackRange = 0;
    int Distance = 0;
    int attackStyle = 0;
    int nTargetType = 0;
    /// The trail animation; 0 for none.
    int Particleid = 0;
    int hurtTargetAction = 0;
    int hurtblastAction = 0;
    int lack = 0;
    /// The flight and the explosion.
    KXString nSound;
    KXString nattackSound;
    int bufBegin = 0;
    int bufEnd = 0;
    /// The status effect, its rounds and its skip count.
    int itemid = 0;
    int StateType = 0;
    int StateNum = 0;
    int Staterounds = 0;
    /// The radius of a magnet.
    int data1 = 0;
    int fetter_magic = 0;
    /// 1 for a kill skill.
    int Slayicon = 0;
    /// The effect shown while the shot charges.
    KXString chargeName;
    int chargeType = 0;
    /// The two skeletons of a kill skill's banner.
    KXString bannerName;
    KXString secondBannerName;
};

/// A torpedo or skill that a unit owns.
struct __TorpedoInfo__ {
    unsigned idRole = 0;
    int type = 0;
    int icon = 0;
    int order_level = 0;
    std::uint16_t usLevel = 0;
    KXString nLookface;
    KXString szName;
    int nsort = 0;
    int nAtk = 0;
    int nDef = 0;
    int power = 0;
    /// The weight in the damage rule; 0 for none.
    int powerWeight = 0;
    KXString stater_effectlookface;
    KXString end_effectlookface;
    KXString hurtEffect;
    int hurtEffect_type = 0;
    KXString hurtEffect_index;
    int attackW = 0;
    int attackRange = 0;
    int Distance = 0;
    int attackStyle = 0;
    int nTargetType = 0;
    int Particleid = 0;
    int hurtTargetAction = 0;
    int hurtblastAction = 0;
    int lack = 0;
    int nNumber = 0;
    KXString nSound;
    KXString nattackSound;
    int bufBegin = 0;
    int bufEnd = 0;
    int itemid = 0;
    int StateType = 0;
    int StateNum = 0;
    int Staterounds = 0;
    int data1 = 0;
    int fetter_magic = 0;
    int Slayicon = 0;
    int yDistance = 0;
    __BombinfoModeData__ bombModel;
    __BombSkillInfo__ bombSkill;
};

/// The numbers that the server gives the player's submarine for one battle.
struct __battleSubData__ {
    int atk = 0;
    int def = 0;
    int life = 0;
    int lucky = 0;
    int power = 0;
    int xDist = 0;
    int yDist = 0;
    /// No message fills it.
    int spare = 0;
};

/// An entry of a monster's item group.
struct __itemPropertyInfo__ {
    std::array<int, 3> values{};
};

/// A unit in battle: a submarine or a monster.
struct __battleFighterInfo__ {
    unsigned idRole = 0;
    int type_id = 0;
    std::uint16_t usLevel = 0;
    KXString nLookface;
    KXString szName;
    int order_level = 0;
    int fetter_bomb = 0;
    int icon = 0;
    /// In map cells.
    std::uint16_t usPosX = 0;
    std::uint16_t usPosY = 0;
    std::uint8_t ucDir = 0;
    int nCurrLife = 0;
    int nMaxLife = 0;
    /// Movement energy.
    int nCurrMana = 0;
    int nMaxMana = 0;
    int sp = 0;
    int nAtk = 0;
    int nDef = 0;
    int attackDistance = 0;
    int attackDistanceY = 0;
    int Lucky = 0;
    std::uint8_t ucMagicAmount = 0;
    __TorpedoInfo__ battleTorpedoinfo;
    int ucCamp = 0;
    /// Whether a skeleton draws the unit.
    std::uint8_t isarnmater = 0;
    int nsort = 0;
    int Monster_ai = 0;
    int max_per_gen = 0;
    int fetter_magic = 0;
    KXString strPosFace;
    int ticon = 0;
    /// The attack multiplier.
    int myuAtk = 10;
    std::vector<__itemPropertyInfo__> item_group;
    __SubModeData__ submodedata;
    __battleSubData__ skilldata;
    int ai_id = 0;
    int attack_offsetX = 0;
    int attack_offsetY = 0;
    int FighterType = 0;
    int poto_icon = 0;
    KXString bomblook;
    int magicid = 0;
    /// PvP: 1 for the unit that opens the battle.
    int firstAttacker = 0;
    int status = 0;
    int combatPower = 0;
    __BombSkillInfo__ bombSkill;
};

/// A monster's property row.
struct __PropertyInfo__ {
    int id = 0;
    KXString name;
    std::array<int, 5> codes{};
    std::array<int, 5> values{};
};

/// The property row of a monster's torpedo.
struct __TorpedoPropertyInfo__ {
    int distance = 0;
    std::array<int, 2> codes{};
    std::array<int, 2> values{};
};

/// Damage to one unit, as PvP peers report it.
struct __hurtInfo__ {
    int unitId = 0;
    int damage = 0;
    int flag = 0;
};

/// How often a box of the profit battle was broken in one round.
struct __sendboxData__ {
    int boxId = 0;
    int round = 0;
    int count = 0;
};

/// A seat in a PvP room.
struct __RoomPvpPlayInfo__ {
    int id = 0;
    int level = 0;
    int subid = 0;
    int subleve = 0;
    KXString name;
    KXString subLook;
    int bomid = 0;
    KXString bomlook;
    int stage = 0;
    int flag = 0;
    int pvplevel = 0;
};

/// A PvP room.
struct __RoomPlayInfo__ {
    static constexpr int kSeats = 4;

    int num = 0;
    __RoomPvpPlayInfo__ info[kSeats];
};
