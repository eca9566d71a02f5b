#pragma once

#include <vector>

namespace HttpDataTrans {
class WSTransData;
}

/// A row of treasure boxes.
struct __boxData__ {
    /// The gold wave that it follows, counted from 1.
    int groupId = 0;
    int boxId = 0;
    int type = 0;
    int hp = 0;
    int count = 0;
};

/// What the server sets for a profit battle.
struct ProfitTerms {
    /// Chooses the layouts of the gold.
    int kind = 0;
    int seconds = 0;
    /// Of an explosion; a torpedo in flight deals a third of it every frame.
    int boxDamage = 0;
    std::vector<__boxData__> boxes;

    static ProfitTerms read(HttpDataTrans::WSTransData& message);
};
