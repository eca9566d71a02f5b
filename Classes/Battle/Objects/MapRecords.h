#pragma once

#include "KX/KXString.h"

#include <vector>

/// What a layout object does when a shot meets it. Any other value is inert.
struct MapObjectKind {
    enum : int {
        Breakable = 0,
        FlowSwitch = 2,         ///< param1: the type id of the object that it removes
        FlowZone = 3,           ///< param2: resistance
        Chest = 4,              ///< param1: usable-item row, param2: item type id, param3: 1 once opened
        Bomb = 5,               ///< param1: bomb skill id, param2: damage
        FlowController = 6,     ///< param1: above 0 until used
        PushBox = 7,            ///< param3: the type id of its flow zone, param4: the resistance that it takes away
        Valve = 8,              ///< param1: the type id of the object that it drives, param2: state, 0 or 1
        FloatingBox = 9,        ///< carries the flow zones above it
        VerticalShuttle = 10,   ///< param1: cells, param2: ms out, param3: ms back, param4: ms before the start
        RisingBlock = 11,       ///< param1: cells a turn, param2: ms
        HorizontalShuttle = 12, ///< as the vertical one
        AnimatedShuttle = 13,   ///< as the vertical one
        MultiPart = 14,
    };
};

/// One object of a map's layout: its place there, its model row and its type row.
struct __MapObjInfo__ {
    int id = 0;
    KXEngine::KXString armatureFile;
    KXEngine::KXString baseAnimation;
    int cellX = 0;
    int cellY = 0;
    KXEngine::KXString extraText;
    KXEngine::KXString actionAnimation;
    int sortKey = 0;
    /// 0 for an object that can hide a unit from a monster's aim.
    int occluderMark = 0;
    /// Also the key by which one object names another.
    int typeId = 0;
    int kind = MapObjectKind::Breakable;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
};

struct __MapItemObjInfo__ {
    int mapId = 0;
    int count = 0;
    std::vector<__MapObjInfo__> objects;
};

/// One of several layout records, chosen by id, to stand at a cell.
struct __MapItem_Data__ {
    int id = 0;
    int chosenId = 0;
    int cellX = 0;
    int cellY = 0;
    std::vector<__MapObjInfo__> objects;
};

/// One pickup of a map's layout, with its model row.
struct __MapGoldObjInfo__ {
    int instanceId = 0;
    int modelId = 0;
    int value1 = 0;
    int value2 = 0;
    int pickRadius = 0;
    KXEngine::KXString soundName;
    KXEngine::KXString armatureFile;
    KXEngine::KXString animationName;
    KXEngine::KXString extraName;
    int cellX = 0;
    int cellY = 0;
};

struct __MapItemTemplate__ {
    int mapId = 0;
    int count = 0;
    std::vector<__MapGoldObjInfo__> pickups;
};

/// An object that gives an item's effect to the shot that touches it.
struct __USEMapItem_Data__ {
    enum MoveKind : int { Still = 0, Rising = 1, RiseAndFall = 2, Bobbing = 3, AnimatedBobbing = 4 };

    int row = 0;
    KXEngine::KXString armatureFile;
    KXEngine::KXString animationName;
    float cellX = 0;
    float cellY = 0;
    int itemTypeId = 0;
    int moveKind = Still;
    /// In map units.
    int rise = 0;
    int riseMs = 0;
    int oneShot = 0;
    /// In tiles.
    int fall = 0;
    int repeats = 0;
    int fallMs = 0;
    int extra = 0;

    /// Otherwise the battle manager makes another at each of the player's turns.
    bool isPlacedOnce() const { return oneShot == 1 || moveKind == Still || moveKind == Bobbing; }
};
