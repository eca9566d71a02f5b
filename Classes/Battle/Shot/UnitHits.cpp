/*
 * Gathers the figures for one hit from shooter and target, stages the last kill of a battle, and
 * passes control on when a shot is over. Nothing is stored here: the functions act on the fighters
 * they are given and on the battle and map singletons. An ended attack goes to the shooter, the
 * duel or the battle manager, in the order that endAttackOf tests them.
 */
#include "Battle/Shot/UnitHits.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/LanguageTextParser.h"
#include "World/CMapMgr.h"

DamageTerms damageTermsOf(const CFighter& shooter, const CFighter& target)
{
    // A weight of 0 counts as unset, and the target's myuAtk replaces it: 0 with 30 gives 30, 50
    // with 30 gives 50.
    const int torpedoWeight = shooter.info().battleTorpedoinfo.powerWeight;
    return {
        .attack = shooter.info().nAtk,
        .luck = shooter.info().Lucky,
        .defence = target.info().nDef,
        .weight = torpedoWeight != 0 ? torpedoWeight : target.info().myuAtk,
        .frozenBonus = target.itemEffect() == ItemEffect::Freeze ? target.state().rounds : 0,
        .shooterFactor = shooter.damageMultiplier(),
    };
}

void showShieldText(CFighter& target)
{
    target.moveText(languageText("str6018"));
}

bool isFinishingBlow(const CFighter& shooter, const CFighter& target)
{
    return shooter.isPlayer() && !target.isAlive() && BattleMge::getSingleton()->getmonsterSize() == 0;
}

void showFinishingBlow(CFighter& target, float timeScale)
{
    CMapMgr* map = CMapMgr::getSingleton();
    map->setBackImgColos(255, 255);
    BattleMge::getSingleton()->setMapitemDraw(false);
    map->setTimeScale(1);
    target.openTimeScaleMap(timeScale);
}

void endAttackOf(int shooterId, int skillId, int variant)
{
    BattleMge* battle = BattleMge::getSingleton();
    CFighter* shooter = battle->getcurBattlePlay(shooterId);
    if (shooter && variant != 0)
        return shooter->SkillPerformanceEnd(variant);

    // Also reached with a variant other than 0 when the shooter is gone, so the turn doesn't stay
    // locked.
    battle->turn().locked = false;
    if (PVPBattle::isMatchRunning()) {
        if (shooter)
            shooter->setArmatureOpacity(255);
        PVPBattle::getSingleton()->pvp_1v1_BomAttackNextBattleObj();
    } else if (shooter) {
        shooter->endskillAttack(skillId);
    } else {
        battle->endCurBallte(nullptr);
    }
}
