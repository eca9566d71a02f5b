/*
 * Loads single rows of the battle tables into the plain records that the rest of the battle works
 * on. Each method names a table and lists the record's fields in column order, and one shared
 * helper does the lookup and the copy. That order is the link between data and fields, so moving
 * one field shifts the values of those after it.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Objects/MapRecords.h"
#include "Data/TableParser.h"

namespace {

template <class... Fields> void readRow(TableId table, int key, int firstColumn, Fields&... fields)
{
    // An unknown key leaves the fields as they were and the caller isn't told, so the record needs
    // usable values beforehand.
    if (const TableRow row = TableParser::getSingleton()->row(key, table))
        row.read(firstColumn, fields...);
}

} // namespace

void BattleMge::getMapItemInfo(int modelId, __MapGoldObjInfo__& info)
{
    readRow(TableId::GoldItem, modelId, 0, info.modelId, info.value1, info.value2, info.pickRadius, info.soundName,
            info.armatureFile, info.animationName, info.extraName);
}

void BattleMge::getMapObjInfo(int modelId, __MapObjInfo__& info)
{
    readRow(TableId::MapObjectData, modelId, 0, info.id, info.armatureFile, info.baseAnimation, info.extraText,
            info.actionAnimation, info.occluderMark);
}

void BattleMge::getMapobjTypeData(int typeId, __MapObjInfo__& info)
{
    // Reading starts at column 1, so info.id keeps what getMapObjInfo stored there. The two
    // methods fill different fields of one record.
    readRow(TableId::ObjectType, typeId, 1, info.kind, info.param1, info.param2, info.param3, info.param4);
}

void BattleMge::getYuLeiInfo(int id, __TorpedoInfo__& torpedo)
{
    readRow(TableId::MagicType, id, 0, torpedo.idRole, torpedo.szName, torpedo.nsort, torpedo.nLookface, torpedo.power,
            torpedo.attackRange, torpedo.attackW, torpedo.Particleid, torpedo.attackStyle, torpedo.hurtEffect,
            torpedo.hurtEffect_type, torpedo.hurtEffect_index, torpedo.hurtTargetAction, torpedo.hurtblastAction,
            torpedo.nNumber, torpedo.nSound, torpedo.nattackSound, torpedo.bufBegin, torpedo.bufEnd, torpedo.StateType,
            torpedo.StateNum, torpedo.Staterounds);
}

void BattleMge::getplaySound_Info(int unitId, __playSound_Data__& sounds)
{
    readRow(TableId::SubmarineSound, unitId, 0, sounds.id, sounds.death, sounds.hit, sounds.idle[0], sounds.idle[1],
            sounds.spare[0], sounds.spare[1], sounds.spare[2], sounds.spare[3]);
}
