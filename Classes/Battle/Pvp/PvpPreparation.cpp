/*
 * Holds the battle's own copy of the prepared tools, so that changing a slot here leaves
 * ItemProcessor's preparation as it was.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "Data/ItemProcessor.h"

namespace {

// Indexed from 0, while slots count from 1.
constexpr int stprepareInfo::*kTools[PVPBattle::kToolSlots] = {&stprepareInfo::tool1id, &stprepareInfo::tool2id,
                                                               &stprepareInfo::tool3id};

bool isSlot(int slot)
{
    return slot >= 1 && slot <= PVPBattle::kToolSlots;
}

} // namespace

void PVPBattle::initPrepareinfo()
{
    m_preparation = ItemProcessor::getSingleton()->getstprepareInfo();
}

// A slot outside 1 to 3 reads as 0.
int PVPBattle::getPrepareinfo(int slot) const
{
    return isSlot(slot) ? m_preparation.*kTools[slot - 1] : 0;
}

void PVPBattle::setPrepareinfo(int slot, int itemId)
{
    if (isSlot(slot))
        m_preparation.*kTools[slot - 1] = itemId;
}
