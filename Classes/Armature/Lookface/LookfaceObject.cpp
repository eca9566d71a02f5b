#include "Armature/Lookface/LookfaceObject.h"

namespace {

/// The leading digit of a look face of six.
enum Kind : int { FirstSex = 1, SecondSex = 2, SharesGroup = 7, OwnsGroup = 8 };

constexpr int kAlternateRoleGroup = 102000;
/// The one profession with an animation of its own, whose index is the same number.
constexpr RoleProfession kDistinctProfession = 2;

} // namespace

LookfaceObject::LookfaceObject(int lookface, bool alternate) : m_lookface(lookface)
{
    switch (const int kind = lookface / 100000) {
    case FirstSex:
    case SecondSex:
        m_sex = kind;
        m_race = lookface % 10;
        m_profession = lookface % 1000 / 100;
        m_animationGroup = alternate ? kAlternateRoleGroup : role_ani_group_id;
        if (!alternate && m_profession == kDistinctProfession)
            m_animationIndex = kDistinctProfession;
        break;
    case SharesGroup:
        m_animationGroup = lookface / 100;
        break;
    case OwnsGroup:
        m_animationGroup = lookface;
        break;
    }
}
