/*
 * Schedules the step of the turn banner one second ahead, and can cancel it together with a
 * pending current.
 */
#include "Battle/Pvp/PVPBattle.h"

namespace {

constexpr int kTurnBannerStep = 2;

} // namespace

void PVPBattle::statePvpsendTime()
{
    scheduleOnce(&PVPBattle::getPvPupdate, 1);
}

void PVPBattle::getPvPupdate()
{
    pvpBattlestepManagement(kTurnBannerStep);
}

void PVPBattle::colsePvp_1v1Time()
{
    m_pendingCurrent = {};
    unschedule(&PVPBattle::getPvPupdate);
}
