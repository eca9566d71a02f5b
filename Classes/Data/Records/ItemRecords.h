#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <cstdint>
#include <string>
#include <vector>

/// A gem set in an item.
struct __stGemInfo__ {
    std::uint8_t ucPos = 0;
    unsigned idType = 0;
};

/// An item: its type's row and what the server says of this instance.
struct __item_info {
    int idOwner = 0;
    /// Where it is equipped; 0 in the bag.
    std::uint8_t ucPosition = 0;
    std::uint16_t usPlace = 0;
    unsigned nBinding = 0;
    std::uint16_t usMonopoly = 0;
    std::uint8_t bShowEquipLevUp = 0;
    std::uint8_t ucColor = 0;
    std::uint8_t ucGemAmount = 0;
    int idNeedReel = 0;
    std::vector<__stGemInfo__> vecGem;
    bool isSelected = false;
    /// The item type.
    int id = 0;
    int umoney = 0;
    int data1 = 0;
    int data2 = 0;
    int data3 = 0;
    int data4 = 0;
    KXString strTip;
    std::uint16_t usAmount = 0;
    int dwPrice = 0;
    /// The item class; for battle items, the effect code.
    int idType = 0;
    KXString strName;
    KXString stAniName;
    int uIcon = 0;
    int exeffect = 201301;
    /// The server's id of this instance.
    int realid = 0;
    int pos = 0;
    int diamond = 0;
    int bagType = 0;
};

/// What a dungeon drops.
struct stDropItemInfo {
    int mapid = 0;
    int umoney = 0;
    int uExp = 0;
    int num = 0;
    __item_info info;
    std::string tip;
};

/// What the battle just fought has earned.
struct __battleItemRewardInfo__ {
    int mapid = 0;
    int level = 0;
    int maplevel = 0;
    int rnum = 0;
    stDropItemInfo info;
    KXString playLook;
};

/// What the player takes into battle.
struct stprepareInfo {
    int submarineid = 0;
    int bombid = 0;
    int tool1id = 0;
    int tool2id = 0;
    int tool3id = 0;
    /// The kill skill; 0 for none.
    int unique_skill = 0;
    /// The combat power of this choice.
    int rorcenum = 0;
};

/// An order to equip an item.
struct EquitItemData {
    std::uint16_t usAction = 0;
    int nIDItem = 0;
    std::uint8_t ucItemPos = 0;
    std::uint16_t usPlace = 0;
    int nIDRole = 0;
};

/// An order to move an item within the bag.
struct Item_Move {
    unsigned idItem = 0;
    unsigned idToItem = 0;
    std::uint8_t ucItemPos = 0;
    std::uint16_t usPlace1 = 0;
    std::uint16_t usPlace2 = 0;
};

/// The script content of an item's drag button.
struct Item_Script_Data {
    int nItemID = 0;
    int nPlace = 0;
    int nPos = 0;
    int nOwnerID = 0;
    int nType = 0;
};
