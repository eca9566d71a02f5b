/*
 * Applies coded property values to submarines and torpedoes. A code is split into kind and mode by
 * applyProperty(), and the two setters decide which field it reaches. Level steps and property
 * lists share this path. Values overwrite and do not add up, so when a kind occurs twice the later
 * call wins.
 */
#include "Data/ItemProcessor.h"

namespace {

// These match the tens digit of a code, so they cannot be renumbered freely.
enum PropertyKind { Attack = 1, Defence = 2, Luck = 3, Life = 4, Power = 5 };
/// The only mode with an effect.
constexpr int kSetMode = 1;

// Code 41 with value 300 splits into kind 4 and mode 1 and sets life to 300. Code 40 has mode 0
// and changes nothing.
void applyProperty(int code, int value, __battleFighterInfo__& fighter)
{
    ItemProcessor::setPropertyTypeData(ItemProcessor::getPropertyType(code), ItemProcessor::getPropertyTypeNum(code),
                                       value, fighter);
}

void applyProperty(int code, int value, __TorpedoInfo__& torpedo)
{
    ItemProcessor::setTorPropertyTypeData(ItemProcessor::getPropertyType(code), ItemProcessor::getPropertyTypeNum(code),
                                          value, torpedo);
}

} // namespace

void ItemProcessor::setPropertyTypeData(int kind, int mode, int value, __battleFighterInfo__& fighter)
{
    if (mode != kSetMode)
        return;
    switch (kind) {
    case Attack:
        fighter.nAtk = value;
        break;
    case Defence:
        fighter.nDef = value;
        break;
    case Luck:
        fighter.Lucky = value;
        break;
    case Life:
        // Sets current life too, so applying this to a damaged fighter restores it to full.
        fighter.nCurrLife = fighter.nMaxLife = value;
        break;
    case Power:
        fighter.myuAtk = value;
        break;
    }
}

void ItemProcessor::setTorPropertyTypeData(int kind, int mode, int value, __TorpedoInfo__& torpedo)
{
    // Code 51 is the one that affects a torpedo; other kinds are ignored.
    if (kind == Power && mode == kSetMode)
        torpedo.powerWeight = value;
}

void ItemProcessor::setplayBattleFighter_data(__battleFighterInfo__& fighter, const __levelType__& level)
{
    applyProperty(level.addition_type_1, level.addition_param_1, fighter);
    applyProperty(level.addition_type_2, level.addition_param_2, fighter);
    applyProperty(level.addition_type_3, level.addition_param_3, fighter);
    applyProperty(level.addition_type_4, level.addition_param_4, fighter);
    applyProperty(level.addition_type_5, level.addition_param_5, fighter);
}

void ItemProcessor::UpTorInfoData(__TorpedoInfo__& torpedo, const __levelType__& level)
{
    // Just the first addition is looked at, so a torpedo's power has to stand in that slot.
    applyProperty(level.addition_type_1, level.addition_param_1, torpedo);
}

void ItemProcessor::upProperty_data(__battleFighterInfo__& fighter, const __PropertyInfo__& property)
{
    // Codes and values are paired by index, so values needs an entry for each code.
    for (std::size_t i = 0; i < property.codes.size(); ++i)
        applyProperty(property.codes[i], property.values[i], fighter);
}

void ItemProcessor::upTorProperty_data(__TorpedoInfo__& torpedo, const __TorpedoPropertyInfo__& property)
{
    for (std::size_t i = 0; i < property.codes.size(); ++i)
        applyProperty(property.codes[i], property.values[i], torpedo);
    // Replaces the distance copied from the model, even when there are no codes. Copying the model
    // afterwards would undo it.
    torpedo.Distance = property.distance;
}

void ItemProcessor::setBombinfoModeData_To_TorpedoInfo(__TorpedoInfo__& torpedo, const __BombinfoModeData__& model)
{
    torpedo.nLookface = model.lookface;
    torpedo.szName = model.name;
    torpedo.fetter_magic = model.fetter_magic;
    torpedo.icon = model.icon;
    torpedo.Distance = model.ndistance;
    torpedo.Slayicon = model.sicon;
}
