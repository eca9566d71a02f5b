/*
 * Offers further steps built like those of the lessons: a timer opens a dialogue, and the tap runs
 * the step that closes it. Two dialogues form a chain, as the tap on the first brings up the curve
 * editor and schedules the second. The other steps advance the monsters, let the boss fire, offer
 * the skill or find a monster by its position.
 */
#include "Battle/Novice/Novicebattle.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Novice/NoviceStage.h"

using namespace engine;
using namespace hud;

namespace {

constexpr float kAdvanceDistance = 200;
constexpr int kMonsterRadius = 149;

} // namespace

void Novicebattle::nextAction()
{
    advanceMonsters(kAdvanceDistance);
}

void Novicebattle::monsterAttackInit_1()
{
    if (const CFighter* shooter = boss()) {
        if (m_battle.player)
            juejiattackobj(*shooter, *m_battle.player, shooter->getDirection());
        // Recorded even without a player to shoot at. Writing the field directly skips nothing, as
        // BossShot has no case in setNovicebattleAction.
        m_battle.action = NoviceAction::BossShot;
    }
}

CFighter* Novicebattle::getAll_monst(Point point) const
{
    for (CFighter* unit : monsters()) {
        // A distance of exactly 149 still counts. Where two monsters overlap, the earlier in
        // monsters() wins, the left group before the right.
        if (wholeDistance(point, unit->getPosition()) <= kMonsterRadius)
            return unit;
    }
    return nullptr;
}

void Novicebattle::endshowHeroBattleNode4()
{
    setjujiEndaction();
    // Written after the call, so that SkillOffered stands whatever setjujiEndaction may have
    // recorded.
    m_battle.action = NoviceAction::SkillOffered;
}

// The instructor on the curve editor

void Novicebattle::exInit_tip2_NodeUI()
{
    scheduleOnce(&Novicebattle::showInit_tip2_NodeUI, 0.8f);
}

void Novicebattle::showInit_tip2_NodeUI()
{
    showDialogue("str6165", Speaker::kInstructor, &Novicebattle::gotoBattleClicked2);
}

void Novicebattle::gotoBattleClicked2()
{
    closeDialogue();
    showBzNodeInit_();
    exInit_tip3_NodeUI();
}

void Novicebattle::exInit_tip3_NodeUI()
{
    scheduleOnce(&Novicebattle::showInit_tip3_NodeUI, 0.8f);
}

void Novicebattle::showInit_tip3_NodeUI()
{
    showDialogue("str6166", Speaker::kInstructor, &Novicebattle::gotoBattleClicked3);
}

void Novicebattle::exInit_tip4_NodeUI()
{
    scheduleOnce(&Novicebattle::showInit_tip4_NodeUI);
}

void Novicebattle::showInit_tip4_NodeUI()
{
    showDialogue("str6167", Speaker::kInstructor, &Novicebattle::gotoBattleClicked4);
}

void Novicebattle::gotoBattleClicked4()
{
    closeDialogue();
    // Hides the panel instead of removing it, so its nodes remain.
    showChildren(gameRoot(), {NoviceTag::CurvePanel}, false);
    showAimHints();
}

// The instructor on the ultimate skill

void Novicebattle::exInit_tip9_NodeUI()
{
    scheduleOnce(&Novicebattle::showInit_tip9_NodeUI, 1);
}

void Novicebattle::showInit_tip9_NodeUI()
{
    showDialogue("str6179", Speaker::kInstructor, &Novicebattle::gotoBattleClicked9);
}

void Novicebattle::exInit_tip10_NodeUI()
{
    scheduleOnce(&Novicebattle::showInit_tip10_NodeUI, 0.05f);
}

void Novicebattle::showInit_tip10_NodeUI()
{
    showDialogue("str6184", Speaker::kInstructor, &Novicebattle::gotoBattleClicked10);
}
