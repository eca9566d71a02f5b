#pragma once

#include "Battle/Fighter/CFighter.h"
#include "Battle/Shot/ShotPath.h"

#include <cstdint>
#include <vector>

class CNBActionBezierMove;
class MapobjFighter;

/// A torpedo or skill shot in flight. Each position that its flight gives it is tested against map objects, pickups
/// and units; at the end it leaves its blasts, which deal the area damage and end the attack.
///
/// A launcher makes it, places it, adds it to the map layer, sets facing, power, curve and shooter, and then calls one
/// of the flight starters. Only the scripted battles fire shots without a shooter.
class SkillFighter : public CFighter {
public:
    /// Autoreleased. Switches the map's pan and zoom off.
    static SkillFighter* createSkill(const __BombSkillInfo__& skill);
    /// Autoreleased, with nothing but the skeleton of that name.
    static SkillFighter* createSkill(const char* look);

    void copyInfoData(const __BombSkillInfo__& skill);
    const __BombSkillInfo__& skill() const { return m_skill; }

    void setattackFighter(CFighter* shooter);
    /// Null once the shooter has left the map.
    CFighter* shooter() const;

    /// The item effect that the shot carries.
    void setSkillCombustion_bomb_action(ItemEffect effect, int count, int value, int extra1, int extra2);
    /// The double and triple torpedo items select another look and that many blasts; a `blasts` above 0 overrules.
    void setSkillLook_action(ItemEffect selector, int blasts = 0);
    void setTrailAnimation(int animationId) { m_skill.Particleid = animationId; }
    /// Any variant but 0 is one of several shots: the shooter goes on with the next instead of ending the attack.
    void setVariant(std::uint8_t variant) { m_variant = variant; }
    /// A performance leaves no blast.
    void setPerformance(bool performance) { m_performance = performance; }
    /// How much resistance of flow zones the shot still withstands.
    void setCurrentBudget(int budget) { m_currentBudget = budget; }

    // Flight starters

    void ex_action();
    void setScatter(float distance, float angle);
    void setNovicebattle(const engine::Point& origin, float distance, float angle);
    /// The curve is relative to the shot's position.
    void setBzNovicebattle(float power, const ShotCurve& curve, int steps);

    /// Ends the flight where the shot is.
    void removePr();

    int getSkillHurt(const CFighter* unit) const;
    /// Hurts the units within the skill's range, the more the closer they are.
    void upBaozha() { skill_Hurtattackobj(); }

    using CFighter::setPosition;
    void setPosition(const engine::Point& point) override;
    void cleanup() override;

private:
    void initInfo(const __BombSkillInfo__& skill);
    void dress();
    CNBActionBezierMove* flyAlong(const ShotCurve& curve, float steps, float power);
    void KillCall2();
    void bzCall(CNBAction* flight);
    void openSound();
    void playScriptedSound();
    void stopSound();
    void paopaoMove(const engine::Point& point);

    engine::Rect hitBox();
    bool hitMapObjects(const CFighter& attacker);
    bool reactToKind(MapobjFighter& object);
    void flowCollision(int resistance);
    void flowCollisionCall();
    void getGoldattackobj();
    CFighter* getByattackobj() const;
    /// True when the unit was struck before.
    bool addbyattackobj(int id);
    void strike(CFighter& unit, CFighter& attacker);
    void skill_Hurtattackobj();

    void callremovePr();
    void endWithoutShooter();
    bool isTransfer() const;
    void transfer(CFighter& attacker);
    bool placeBlasts(CFighter& attacker);

    __BombSkillInfo__ m_skill;
    int m_shooterId = 0;
    unsigned m_soundId = 0;
    std::vector<int> m_hitIds;
    ArcSense m_arcSense = ArcSense::Flat;
    int m_currentBudget = 100;
    int m_blastCount = 1;
    std::uint8_t m_variant = 0;
    bool m_performance = false;
    /// A scatter shot leaves no trail, and its blast no particles.
    bool m_scatter = false;
    bool m_bubbleDue = false;
    float m_trailWidth = 0;
};
