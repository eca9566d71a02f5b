/*
 * Takes in the server's messages about the player's submarines, torpedoes and battle preparation.
 * A list message empties the player's list and rebuilds it entry by entry, while an update message
 * carries one model and overwrites the last record of its type or adds a new one. Preparation
 * messages fill m_preparation, and some then call Lua functions and request the combat power.
 * Values are read in wire order, so the order of the reads is part of the protocol.
 */
#include "Data/ItemProcessor.h"

#include "Data/Hero.h"
#include "Engine/Core/Log.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"

using namespace engine;

namespace {

/// Asks for the combat power of the whole preparation.
constexpr int kPreparationPower = 2;

/// A submarine or torpedo as the server reports it.
struct OwnedModel {
    int id = 0;
    int typeId = 0;
    int level = 0;
    int orderLevel = 0;

    static OwnedModel from(WSTransData& message)
    {
        // Braces evaluate their contents from left to right, so the four reads follow the wire
        // order; function-call parentheses would not promise that.
        return {message.ReadInt(), message.ReadInt(), message.ReadInt(), message.ReadInt()};
    }
};

void addSubmarine(const OwnedModel& owned)
{
    __battleFighterInfo__ fighter;
    fighter.idRole = owned.id;
    fighter.type_id = owned.typeId;
    fighter.usLevel = owned.level;
    fighter.order_level = owned.orderLevel;
    engine::log("SubDataMessage===_order_level  == %d", owned.orderLevel);
    Hero::getSingleton()->addSubDatainfo(fighter, ItemProcessor::getSubModeDataInfo(owned.typeId));
}

void addTorpedo(const OwnedModel& owned)
{
    __TorpedoInfo__ torpedo;
    torpedo.idRole = owned.id;
    torpedo.type = owned.typeId;
    torpedo.usLevel = owned.level;
    torpedo.order_level = owned.orderLevel;

    const __BombinfoModeData__ model = ItemProcessor::getBombinfoModeDataInfo(owned.typeId);
    ItemProcessor::setBombinfoModeData_To_TorpedoInfo(torpedo, model);
    ItemProcessor::UpTorInfoData(torpedo, ItemProcessor::getLevelStep(model.level_type, owned.level));
    ItemProcessor::getBombSkilldata(model.SkillId, torpedo.bombSkill);
    // Must follow both table reads: the model supplies the torpedo's nLookface, and
    // getBombSkilldata() writes a value of its own that this line replaces.
    torpedo.bombSkill.nLookface = torpedo.nLookface;
    Hero::getSingleton()->addBombDatainfo(torpedo, model);
}

/// -1 when there is none.
template <class Record> int lastIndexOfType(const std::vector<Record>& list, int Record::*type, int typeId)
{
    // Searching from the back makes the last duplicate win: types 5, 7, 5 searched for 5 give 2.
    // An empty list starts at -1 and skips the loop.
    int index = static_cast<int>(list.size()) - 1;
    while (index >= 0 && list[index].*type != typeId)
        --index;
    return index;
}

} // namespace

void ItemProcessor::SubDataMessage(Message* message)
{
    __SRV_USER_INFO__* player = Hero::getSingleton()->getHeroInfo();
    if (!player)
        return;
    // Without this, submarines absent from the new list would stay.
    player->subData.clear();
    // The count comes before the entries, and an entry must consume exactly its four integers or
    // the next one is read out of step.
    message->forEachEntry(message->ReadInt(), [&] { addSubmarine(OwnedModel::from(*message)); });
}

void ItemProcessor::UpdateAllSub(Message* message)
{
    Hero* hero = Hero::getSingleton();
    if (!hero->getHeroInfo())
        return;
    const OwnedModel owned = OwnedModel::from(*message);
    // The match is by type, not by instance id, so the id passed on may differ from the stored
    // one.
    const int index = lastIndexOfType(hero->getHeroInfo()->subData, &__battleFighterInfo__::type_id, owned.typeId);
    if (index >= 0)
        hero->setHero_sub(owned.orderLevel, owned.id, owned.typeId, owned.level, index);
    else
        addSubmarine(owned);
}

void ItemProcessor::BombinfoInfoMessage(Message* message)
{
    __SRV_USER_INFO__* player = Hero::getSingleton()->getHeroInfo();
    if (!player)
        return;
    player->torpedoinfo.clear();
    message->forEachEntry(message->ReadInt(), [&] { addTorpedo(OwnedModel::from(*message)); });
    // Waits until the torpedo list has been rebuilt.
    reloadShopOffers();
}

void ItemProcessor::UpdateAllBomb(Message* message)
{
    Hero* hero = Hero::getSingleton();
    if (!hero->getHeroInfo())
        return;
    const OwnedModel owned = OwnedModel::from(*message);
    const int index = lastIndexOfType(hero->getHeroInfo()->torpedoinfo, &__TorpedoInfo__::type, owned.typeId);
    if (index >= 0)
        hero->setHero_Bomb(owned.orderLevel, owned.id, owned.typeId, owned.level, index);
    else
        addTorpedo(owned);
}

void ItemProcessor::readPreparation(Message& message)
{
    stprepareInfo& p = m_preparation;
    message.read(p.submarineid, p.bombid, p.tool1id, p.tool2id, p.tool3id, p.unique_skill);
}

void ItemProcessor::applyPreparation(Message& message, std::initializer_list<const char*> scriptCalls)
{
    readPreparation(message);
    // A copy, so the request below uses the ids just read even if a script call changes
    // m_preparation.
    const stprepareInfo chosen = m_preparation;
    Hero::getSingleton()->setFaceIconID(getSubModeDataInfo(chosen.submarineid).icon);
    for (const char* function : scriptCalls)
        lua::callGlobal(function);
    // Both slots must be filled: submarine 3 with torpedo 0 sends no request.
    if (chosen.submarineid > 0 && chosen.bombid > 0)
        GameNetSend::getInstance()->send_prepareSubToBomb_Force(chosen.submarineid, chosen.bombid, kPreparationPower);
}

void ItemProcessor::prepareInfoMessage(Message* message)
{
    applyPreparation(*message, {"openPrepareforwarNodeWnd"});
}

void ItemProcessor::Update_uninstallprepareItemMessage(Message* message)
{
    applyPreparation(*message, {"PrepareforwarNode_UpDatePrepareData", "GameScreen_UpIcon"});
}

void ItemProcessor::Update_changeprepareItemMessage(Message* message)
{
    // Submarine, torpedo and skill keep their values; this message carries just the tools.
    message->read(m_preparation.tool1id, m_preparation.tool2id, m_preparation.tool3id);
    lua::callGlobal("ReloBag_receivePrepareItem");
}

void ItemProcessor::Update_Forcedata(Message* message)
{
    const int power = message->ReadInt();
    // Zero or less keeps the previous power and leaves the script uncalled.
    if (power <= 0)
        return;
    m_preparation.rorcenum = power;
    lua::callGlobal("PrepareforwarNode_up_Force");
}

void ItemProcessor::Update_prepareInfo(Message* message)
{
    // Skips a leading integer so that the six preparation fields line up.
    message->ReadInt();
    readPreparation(*message);
}

void ItemProcessor::getBattle_UseItemInfo(Message* message)
{
    // Replaces the previous list; _UseItemInfo() applies the ids later. Repeated ids are kept.
    m_usedItems.clear();
    message->forEachEntry(message->ReadInt(), [&] { m_usedItems.push_back(message->ReadInt()); });
}
