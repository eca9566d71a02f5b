#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <array>
#include <vector>

/// One water current of a group.
struct __FLOW_GROUPINFO__ {
    int id = 0;
    int groupId = 0;
    /// For the current kinds 3, 4, 1 and 2, in that order.
    std::array<int, 4> strengths{};
};

/// When the water of a dungeon runs.
struct FlowSettings {
    /// 0 for still water.
    int groupId = 0;
    /// 1: the two currents below start in their rounds; 2: currents are drawn by chance.
    int mode = 0;
    int parameter = 0;
    int roundA = 0;
    int currentA = 0;
    int roundB = 0;
    int currentB = 0;
};

/// How automatic attack aims at one type of unit.
struct AutoAim {
    int typeId = 0;
    /// The three control heights of the shot path.
    std::array<int, 3> heights{};
};

/// A dungeon template.
struct __mapTemp__ {
    int id = 0;
    KXString name;
    /// The key of its __mapDatainfo__.
    int mapKey = 0;
    KXString des;
    /// The cost of entering.
    int listConst = 0;
    int icon = 0;
    /// The cell where the player starts.
    int startX = 0;
    int startY = 0;
    int mapInfo = 0;
    int entryParam = 0;
    int extraValue = 0;
    FlowSettings flowSettings;
    std::vector<__FLOW_GROUPINFO__> flows;
    /// In order of preference.
    std::array<AutoAim, 3> autoAims{};
    /// Not 0 when the whole shot path is previewed.
    int shotPreview = 0;
};

/// The files of a map.
struct __mapDatainfo__ {
    int id = 0;
    KXString name;
    KXString extraText;
    /// The tile map is "common/map/<tmxNo>.tmx".
    int tmxNo = 0;
    int extraValue = 0;
    /// Without ".mp3".
    KXString music;
    /// The background is "common/map/<bgNo>.jpg".
    int bgNo = 0;
};
