/*
 * Applies consumables and kill skills to a unit. Both kinds meet in useItemSkill, which announces
 * the item, loads its torpedo and then applies the effect that is particular to it; what differs
 * around that is the bag request for a consumable and the spent SP for a kill skill.
 * Transformation items work in two stages that share m_toolTargets: the targets must be collected
 * before the item is applied, since applying it only reads the list.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "KX/KXAnimation.h"
#include "Net/GameNetSend.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "World/CMapMgr.h"

using namespace engine;

namespace {

constexpr int kKillSkillFlashAnimation = 600201;

/// Whether the item's name rises over the unit before the item takes effect.
bool isAnnounced(ItemEffect effect)
{
    using enum ItemEffect;
    // Heal is left out because heal() raises the icon itself, with a text that depends on the kind
    // of battle.
    return isCarriedByShot(effect) || effect == DoubleBlast || effect == TripleBlast || effect == Transfer ||
           effect == GainSp || effect == DamageBoost || effect == KillDamageBoost || effect == Shield ||
           effect == AimLine || effect == KillAimLine;
}

/// The torpedo that an item loads, or 0.
int torpedoOf(const __item_info& item)
{
    using enum ItemEffect;
    // The column that holds the torpedo depends on the effect: KillMine, for one, needs data1 to
    // data3 for the mine itself, so its torpedo is in data4. BlackHole, Magnet and the piercing
    // effects also load one, but with further arguments, so applyItem does it and they give 0
    // here.
    switch (ItemEffect{item.idType}) {
    case DoubleBlast:
    case TripleBlast:
    case Transfer:
    case Freeze:
    case SpTorpedo:
        return item.data1;
    case KillAimLine:
    case KillDamageBoost:
    case KillGhost:
        return item.data2;
    case KillMine:
        return item.data4;
    default:
        return 0;
    }
}

} // namespace

void BattleMge::useItemSkill(const __item_info& item, CFighter* unit)
{
    if (!unit)
        return;
    if (isAnnounced(ItemEffect{item.idType}))
        unit->itemIconAction(item.uIcon, item.strName.getData());
    // With 0 the torpedo loaded earlier stays in place.
    if (const int torpedo = torpedoOf(item))
        unit->setCurBattleAttackSkill(torpedo, item.uIcon);
    applyItem(item, *unit);
    BattleUIMge::getSingleton()->pvpUseItemSkillClicked();
}

void BattleMge::applyItem(const __item_info& item, CFighter& unit)
{
    using enum ItemEffect;
    // An effect without a case of its own, such as Freeze or DoubleBlast, was already complete
    // once its torpedo was loaded.
    switch (const ItemEffect effect{item.idType}) {
    case Heal:
        return heal(item, unit);
    case GainSp:
        m_turn.skillUsed = true;
        // The division drops the remainder: 12 SP at 5 for each orb send 2 orbs.
        return setSpimgode(item.data1 / kSpPerOrb);
    case DamageBoost:
    case KillDamageBoost:
        return unit.setDamageMultiplier(item.data1);
    case Sheep:
        return showAllyang(&unit, item.data1);
    case Shield:
        return unit.setHuduen(effect, 1);
    case BlackHole:
        unit.state().value = item.data4;
        return unit.setCurBattleAttackSkill(item.data1, item.uIcon, 0, item.strName.getData());
    case Magnet:
        unit.setCurBattleAttackSkill(item.data1, item.uIcon, item.id);
        return unit.updateEx_skillInfo(item);
    case SpTorpedo:
        unit.setSp(0);
        return setPlayManaNode();
    case Burn:
        return unit.setSkillInfo_action(effect, item.data1, item.data2, 0, 0);
    case Pierce:
    case KillPierce:
        // Here data1 is the torpedo, so data2 takes the place that data1 has for Burn.
        unit.setCurBattleAttackSkill(item.data1, item.uIcon, item.id);
        return unit.setSkillInfo_action(effect, item.data2, item.data1, 0, 0);
    case Mine:
    case KillMine:
    case Anchor:
    case Ink:
        return unit.setSkillInfo_action(effect, 1, item.data1, item.data2, item.data3);
    case Ghost:
    case KillGhost:
        return unit.setSkillInfo_action(effect, 1, 0, 0, 0);
    case AimLine:
    case KillAimLine:
        // The flag is set first so that the preview drawn next can already use it.
        CMapMgr::getSingleton()->flags().fullPreview = true;
        return unit.drawnode();
    default:
        return;
    }
}

void BattleMge::heal(const __item_info& item, CFighter& unit)
{
    // In a match the server reports the new life.
    if (PVPBattle::isMatchRunning())
        return unit.itemIconAction(item.uIcon, item.strName.getData());
    unit.itemIconAction(item.uIcon, languageText(" "));
    // An amount of 0 or less shows the icon but leaves the life as it is.
    if (item.data1 > 0)
        unit.addlife(item.data1);
}

bool BattleMge::play_UseDrugs(int itemId)
{
    const Item* owned = ItemProcessor::getSingleton()->getItem(static_cast<unsigned>(itemId));
    CFighter* player = getcurPlay();
    if (!owned || !player) {
        showMessage(languageText("str6011"));
        return false;
    }
    // The row is copied, so what follows does not depend on the bag's entry staying put once the
    // use has been sent.
    const __item_info item = *owned;
    GameNetSend::getInstance()->send_useItem(itemId);
    // This has to come before useItemSkill, which would otherwise transform the targets left from
    // an earlier use.
    if (ItemEffect{item.idType} == ItemEffect::Sheep)
        getAllyang(player);
    useItemSkill(item, player);
    BattleUIMge::getSingleton()->showEffectTip(item.strName.getData());
    m_turn.killSkillUsed = false;
    return true;
}

bool BattleMge::Killskills(int skillId)
{
    if (skillId < 1) {
        showMessage(languageText("str6014"));
    } else if (CFighter* player = getcurPlay()) {
        play_Killskills(skillId, player);
        BattleUIMge::getSingleton()->ClosePvPPrepare();
    }
    return false;
}

void BattleMge::play_Killskills(int skillId, CFighter* unit)
{
    if (skillId < 1) {
        showMessage(languageText("str6014"));
        return;
    }
    if (!unit)
        return;
    unit->armKillSkill();
    unit->unShowSPbuf();
    m_turn.killSkillUsed = true;
    useItemSkill(ItemProcessor::getSkillItem(skillId), unit);
    // The SP is emptied only after the effect has been applied.
    unit->setSp(0);

    if (KXAnimationNode* flash =
            hud::addFrameAnimation(unit->getUINode(), {.id = kKillSkillFlashAnimation, .fps = 20, .once = true},
                                   {.at = {-49, -67}, .anchor = Point(), .tag = FighterTag::KillSkillFlash}))
        flash->getAnimation()->setSelectorOnComplete(unit, &CFighter::remove_FighterAni);
}

void BattleMge::getAllyang(CFighter* caster)
{
    // Clearing before the null check means that a missing caster leaves an empty list, not the
    // previous one.
    m_toolTargets.clear();
    if (!caster)
        return;
    for (const auto& unit : unitsOnMap()) {
        // Another player counts only from a different camp: for a caster of camp 0, one of camp 1
        // is taken and one of camp 0 is not. Monsters count whatever their camp.
        const bool isRival = unit->getType() == UnitType::OtherPlayer && unit->info().ucCamp != caster->info().ucCamp;
        if (unit.get() != caster && (unit->isMonster() || isRival))
            m_toolTargets.push_back(unit->getId());
    }
}

void BattleMge::showAllyang(CFighter* caster, int skillId)
{
    // The camera visits the first unit struck and returns to the player after 0.6 seconds. If no
    // target is left on the map, it does not move.
    if (const CFighter* first = transform(m_toolTargets, caster, skillId)) {
        CMapMgr::getSingleton()->centerOn(first->getPosition());
        scheduleOnce(&BattleMge::showplaypos, 0.6f);
    }
}

CFighter* BattleMge::transform(const std::vector<int>& targetIds, CFighter* caster, int skillId)
{
    __BombSkillInfo__ skill;
    ItemProcessor::getBombSkilldata(skillId, skill);
    __Additional_state__ state;
    state.effect = ItemEffect{skill.itemid};
    state.rounds = skill.StateType;
    // The count is narrowed to 8 bits, so 255 is the largest that survives; 256 would become 0.
    state.skipCount = static_cast<std::uint8_t>(skill.StateNum);

    CFighter* first = nullptr;
    for (const int id : targetIds) {
        // Ids whose unit has left the map since they were collected are skipped.
        if (CFighter* target = getcurBattlePlay(id)) {
            target->addHurStater(state, caster);
            first = first ? first : target;
        }
    }
    return first;
}

void BattleMge::showplaypos()
{
    // The player's unit is looked up again, as it may have gone during the delay.
    if (const CFighter* player = getcurPlay())
        CMapMgr::getSingleton()->centerOn(player->getPosition());
}
