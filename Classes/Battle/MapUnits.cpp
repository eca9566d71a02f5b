/*
 * Collects the fighters on the running map layer into a list, filtered by a test, and measures
 * whole distances between points. Without a running layer the list is empty.
 */
#include "Battle/MapUnits.h"

#include "Battle/Fighter/CFighter.h"
#include "World/ZRMainScene.h"

namespace {

template <class Test> UnitList unitsWhere(Test isWanted)
{
    UnitList units;
    if (const ZRMainScene* layer = getRunningMainScene()) {
        layer->arrayOfElement()->forEach([&](KXSceneElement* element) {
            // Other kinds of scene element fail the cast and are passed over.
            if (auto* unit = dynamic_cast<CFighter*>(element); unit && isWanted(*unit))
                units.emplace_back(unit);
        });
    }
    return units;
}

} // namespace

UnitList unitsOnMap()
{
    return unitsWhere([](const CFighter&) { return true; });
}

UnitList unitsOnMap(UnitType type)
{
    return unitsWhere([type](const CFighter& unit) { return unit.getType() == type; });
}

int wholeDistance(engine::Point a, engine::Point b)
{
    return static_cast<int>((a - b).length());
}
