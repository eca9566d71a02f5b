#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"

struct __MonsterPos__ {
    engine::Point position;
    KXEngine::KXString iconPath;
    int unitId = 0;
};

/// The indicator of off-screen monsters. The battle tells it when to show, move and hide, but it has no display: the
/// minimap serves that purpose.
class MonsterPosFace : public engine::Singleton<MonsterPosFace> {
public:
    static MonsterPosFace* GetInstance() { return getSingleton(); }
    static void DestroyObject();

    void showMonsterPosition() {}
    void unShowMonsterPosition() {}
    void moveMonsterPosition() {}

    /// Whether `other` is on screen while the camera is on `centre`, as far as the map's left edge lets it.
    bool isInSameScreen(const engine::Point& centre, const engine::Point& other) const;
};
