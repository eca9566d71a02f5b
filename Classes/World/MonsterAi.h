#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// One shot of a monster's wave: a row of the attack table.
struct __m_monster_attack_AI__ {
    enum Mode : int { Aimed = 0, Scatter = 1 };

    int id = 0;
    int group = 0;
    int skillId = 0;
    int scatterAngle = 0;
    int mode = Aimed;
    /// The camera follows a scatter shot for 0 and 1.
    int camera = 0;
    /// Of the two inner control points.
    std::array<int, 2> heights{};
    /// The most that chance adds to each height, with its sign. The third is drawn but not used.
    std::array<int, 3> spreads{};
};

/// When a monster uses an item.
struct MonsterItemUse {
    enum Kind : int { InsteadOfAttack = 1, InRound = 2, EveryTurn = 3 };

    int kind = 0;
    int round = 0;
    int itemId = 0;
    /// In ten-thousandths.
    int chance = 0;
};

/// How a monster plays its turn: a row of the AI table with its attacks.
struct __monster_AI__ {
    enum Movement : std::uint8_t { Stay = 0, Approach = 1, LineUp = 2 };

    int id = 0;
    std::uint8_t movement = Stay;
    int approachStep = 0;
    /// 0 for a monster that never attacks.
    std::uint16_t attackGroup = 0;
    std::vector<MonsterItemUse> itemUses;
    std::vector<__m_monster_attack_AI__> attacks;

    int lineSkillId = 0;
    /// In ten-thousandths.
    int lineChance = 0;
    /// The line attack needs the monster's life at or below this percentage.
    int lineLifePercent = 0;
    int waves = 0;
    int wavePauseMs = 0;

    /// Items that this one monster may use while approaching, each once. They come from the server.
    std::array<int, 3> itemIds{};
    int spare = 0;
};
