#pragma once

#include "Engine/Core/Object.h"

/// The animation group of the players' look faces.
constexpr int role_ani_group_id = 101000;

/// The hundreds and the units of a player's look face.
using RoleProfession = int;
using RoleRace = int;

/// What the digits of a look face say.
class LookfaceObject : public engine::Object {
public:
    /// With `alternate`, a player is shown from the second group of player animations.
    explicit LookfaceObject(int lookface = 0, bool alternate = false);

    int getLookface() const { return m_lookface; }
    /// 1 or 2 for a player, else 0.
    int getRoleSex() const { return m_sex; }
    int getAnimationGroupId() const { return m_animationGroup; }

    unsigned char getAnimationIndex() const { return m_animationIndex; }
    void setAnimationIndex(unsigned char index) { m_animationIndex = index; }
    RoleProfession getRoleProfession() const { return m_profession; }
    void setRoleProfession(RoleProfession profession) { m_profession = profession; }
    RoleRace getRoleRace() const { return m_race; }
    void setRoleRace(RoleRace race) { m_race = race; }
    int getRoleType() const { return m_roleType; }
    void setRoleType(int type) { m_roleType = type; }
    int getHairImageId() const { return m_hairImageId; }
    void setHairImageId(int id) { m_hairImageId = id; }

private:
    int m_lookface;
    int m_roleType = 0;
    int m_sex = 0;
    int m_hairImageId = 0;
    RoleProfession m_profession = 0;
    RoleRace m_race = 0;
    int m_animationGroup = 0;
    unsigned char m_animationIndex = 0;
};
