#include "Battle/MapUnits.h"

#include "Battle/Fighter/CFighter.h"
#include "World/ZRMainScene.h"

UnitList unitsOnMap()
{
    UnitList units;
    if (const ZRMainScene* layer = getRunningMainScene()) {
        for (const auto& element : layer->arrayOfElement()->getVector()) {
            if (auto* unit = dynamic_cast<CFighter*>(element.get()))
                units.emplace_back(unit);
        }
    }
    return units;
}

UnitList unitsOnMap(UnitType type)
{
    UnitList units = unitsOnMap();
    std::erase_if(units, [type](const auto& unit) { return unit->getType() != type; });
    return units;
}

int wholeDistance(engine::Point a, engine::Point b)
{
    return static_cast<int>((a - b).length());
}
