/*
 * Takes the indicator down, hiding it first if it exists, and tells whether two points fit on one
 * screen.
 */
#include "Battle/Hud/MonsterPosFace.h"

#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cmath>

void MonsterPosFace::DestroyObject()
{
    if (MonsterPosFace* indicator = existingSingleton())
        indicator->unShowMonsterPosition();
    purgeSingleton();
}

bool MonsterPosFace::isInSameScreen(const engine::Point& centre, const engine::Point& other) const
{
    const float width = engine::director().winSize().width;
    // At width 1000 the reach is 800 from x 200, and 500 from x 500 onwards.
    return std::abs(other.x - centre.x) <= width - std::min(centre.x, width / 2);
}
