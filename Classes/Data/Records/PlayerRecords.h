/*
 * Records for the logged-in player, for features that open by level, and for data exchanged with
 * the scripts. The player's submarines and torpedoes are held by value, which is why the full
 * battle records are included here, and copying the player copies both lists with everything
 * nested in them.
 */
#pragma once

#include "Data/Records/BattleRecords.h"

#include <cstdint>
#include <vector>

/// The logged-in player.
struct __SRV_USER_INFO__ {
    int nID = 0;
    int nGameId = 0;
    int dwLookFace = 0;
    int nServerID = 0;
    int nHeadImg = 0;
    KXString strName;
    // Eight bits, so 255 is the highest level it holds; 256 would be stored as 0.
    std::uint8_t ucLevel = 0;
    std::uint16_t usGridLevel = 0;
    unsigned dwMoney = 0;
    /// Diamonds.
    unsigned dwEMoney = 0;
    std::uint8_t ucVipLevel = 0;
    unsigned dwExp = 0;
    // Signed, while dwExp is unsigned. Comparing the two directly converts this one, so -1 would
    // count as 4294967295.
    int dwMaxExp = 0;
    std::uint16_t usStorageAmount = 0;
    std::uint8_t ucEudPackSize = 0;
    std::uint8_t ucHorsePackSize = 0;
    unsigned dwGodExp = 0;
    unsigned dwHonour = 0;
    std::vector<__battleFighterInfo__> subData;
    std::vector<__TorpedoInfo__> torpedoinfo;
    KXString sessionID;
    int pipeid = 0;
    int guide = 0;
    int worldMap = 0;
};

/// A feature that opens at a player level.
struct __hero_unlock_type__ {
    int id = 0;
    int level = 0;
    KXString name;
    int sysId = 0;
};

// Only the scripts fill and read the records below.

struct MsgParterData {
    int nID = 0;
    unsigned dwLookFace = 0;
    int idOwner = 0;
    KXString strName;
    std::uint16_t usLevel = 0;
    KXString strClanName;
    unsigned dwExp = 0;
    unsigned dwMaxExp = 0;
    std::uint16_t usStrengthPoint = 0;
    std::uint16_t usSpirtPoint = 0;
    std::uint16_t usPhysicalStrength = 0;
    int nHp = 0;
    KXString strSkillTypeName;
    int nRoleVersion = 0;
    int nFacePhoto = 0;
    std::uint16_t usInheritance = 0;
    int idInherit = 0;
    int idHeritance = 0;
    unsigned idType = 0;
    std::uint8_t ucAgrle = 0;
};

struct UnlockMsg {
    std::uint16_t usType = 0;
    std::uint16_t usData = 0;
    int nPhoto = 0;
    std::uint8_t ucUpdateFlag = 0;
    KXString szName;
    unsigned dwTimeCountDown = 0;
    KXString szTip;
};

struct FormationPosInfo {
    int idRole = 0;
    int nSpeed = 0;
};

struct FormationInfo {
    std::uint16_t nPlayer_num = 0;
    int nSpeedSum = 0;
    // Nine fixed slots, indices 0 to 8. nPlayer_num is a separate number that neither resizes nor
    // limits the array.
    FormationPosInfo posInfo[9];
};
