/*
 * Applies tools, skills and consumables used in a match. A message about a tool names a unit and
 * an item; the turn is caught up first, and then BattleMge runs the effect if the local player is
 * the attacker, while pvp_useItemSkill handles another player's item. The last tool and the number
 * of shots it brings are kept in m_turn, where the shot's replay and the end of the turn read
 * them. Consumables go the other way: pvp_UseDrugs tells the server and applies the effect to the
 * local unit at once.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "App/Support/Audio.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Net/GameNetSend.h"
#include "UI/Tips/TipFunctions.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::pair<ItemEffect, const char*> kConsumableTexts[] = {
    {ItemEffect::DoubleBlast, "str21055"}, {ItemEffect::TripleBlast, "str21056"}, {ItemEffect::GainSp, "str6016"},
    {ItemEffect::DamageBoost, "str6015"},  {ItemEffect::Shield, "str6017"},       {ItemEffect::BlackHole, "str6019"},
};

// An effect without a row, such as Heal, gives an empty caption, and only its icon has something
// to show.
const char* consumableText(ItemEffect effect)
{
    const auto* entry = std::ranges::find(kConsumableTexts, effect, [](const auto& row) { return row.first; });
    return entry != std::end(kConsumableTexts) ? languageText(entry->second) : "";
}

void sayNoSuchUnit()
{
    showMessage(languageText("str6011"));
}

} // namespace

void PVPBattle::pvp_1v1_send_useTool(int itemId)
{
    // The exchange hands the chosen targets to the request and leaves the shared list empty, so
    // the next tool does not send them again.
    GameNetSend::getInstance()->send_pvp_usetool(itemId, std::exchange(BattleMge::getSingleton()->toolTargets(), {}));
}

void PVPBattle::pvp_1v1_useTool(Message* message)
{
    int unitId = 0, itemId = 0;
    message->read(unitId, itemId);
    // This has to come before the targets are stored: catching up may start the turn, which resets
    // m_turn and would lose them.
    catchUpWith(unitId);
    m_turn.toolTargets.clear();
    message->forEachEntry(message->ReadInt(), [&] { m_turn.toolTargets.push_back(message->ReadInt()); });
    pvp_battleplay_UseTool(unitId, itemId);
}

void PVPBattle::pvp_battleplay_UseTool(int unitId, int itemId)
{
    CFighter* unit = unitOf(unitId);
    if (!unit)
        return sayNoSuchUnit();
    const __item_info item = ItemProcessor::getSkillItem(itemId);
    const ItemEffect effect{item.idType};

    // The attacker's own device runs the full effect, with the targets held by BattleMge.
    // Elsewhere the targets come from m_turn.toolTargets, which the message has filled.
    if (isLocalAttacker()) {
        BattleMge* battle = BattleMge::getSingleton();
        if (effect == ItemEffect::Sheep)
            battle->getAllyang(unit);
        battle->useItemSkill(item, unit);
        battle->toolTargets().clear();
    } else {
        pvp_useItemSkill(item, *unit);
    }
    noteTool(effect);
}

void PVPBattle::pvp_1v1_useSkillTool(Message* message)
{
    int unitId = 0, itemId = 0;
    message->read(unitId, itemId);
    catchUpWith(unitId);
    pvp_battleplay_UseSkillTool(unitId, itemId);
}

void PVPBattle::pvp_battleplay_UseSkillTool(int unitId, int itemId)
{
    CFighter* unit = unitOf(unitId);
    if (!unit)
        return sayNoSuchUnit();
    const __item_info item = ItemProcessor::getSkillItem(itemId);
    const ItemEffect effect{item.idType};

    if (isLocalAttacker()) {
        // The local branch passes only the item id on, while the branch for other players works
        // with the item's data and the unit.
        BattleMge::getSingleton()->Killskills(itemId);
    } else {
        unit->unShowSPbuf();
        pvp_useItemSkill(item, *unit);
        // The aim line is left out because pvp_useItemSkill already shows a tip of its own for it.
        if (effect != ItemEffect::KillAimLine)
            BattleUIMge::getSingleton()->showEffectTip(languageText("str6140"));
    }
    noteTool(effect);
}

void PVPBattle::noteTool(ItemEffect effect)
{
    m_turn.tool = effect;
    // The count tells pvp_1v1_BomAttackNextBattleObj how many blasts belong to one turn: 2 for a
    // double, 3 for a triple. Another tool puts it back to 0, which means that the first blast
    // ends the turn.
    m_turn.shotsLeft = effect == ItemEffect::DoubleBlast ? 2 : effect == ItemEffect::TripleBlast ? 3 : 0;
}

void PVPBattle::pvp_1v1_useTorpedo_tools(Message* message)
{
    // If the unit is gone, the rest of the message stays unread and nothing is loaded.
    CFighter* unit = unitOf(message->ReadInt());
    if (!unit)
        return;
    catchUpWith(unit->getId());
    const int itemId = message->ReadInt();
    const __item_info item = ItemProcessor::getSkillItem(itemId);
    // For another player's torpedo only the visible part is applied; the loaded torpedo and the
    // reload button below belong to the local player.
    if (isReplaying())
        return pvp_useItemSkill(item, *unit);

    BattleMge* battle = BattleMge::getSingleton();
    battle->useItemSkill(item, unit);
    battle->setCurUseTorpedoId(itemId);
    BattleUIMge::getSingleton()->UpdateReloadTorpedoBut();
    playEffectMusic("zhuangtian.mp3");
}

/// Another player's item. Only what shows, or steers the shot, is applied: the damage comes with the reports.
void PVPBattle::pvp_useItemSkill(const __item_info& item, CFighter& unit)
{
    using enum ItemEffect;
    unit.itemIconAction(item.uIcon, item.strName.getData());
    // Effects without a case, Heal among them, show their icon and change nothing else.
    switch (const ItemEffect effect{item.idType}) {
    case Sheep:
        return showPvPAllyang(unit, item.data1);
    case Shield:
        return unit.setHuduen(effect, 1);
    case Magnet:
        return unit.updateEx_skillInfo(item);
    case SpTorpedo:
        unit.setCurBattleAttackSkill(item.data1, item.uIcon);
        // The energy is emptied before setPlayManaNode is called, so that call comes when the
        // special torpedo has been paid for.
        unit.setSp(0);
        return BattleMge::getSingleton()->setPlayManaNode();
    case Burn:
    case Ghost:
    case KillGhost:
        return unit.setSkillInfo_action(effect, 0, 0, 0, 0);
    case Pierce:
    case KillPierce:
        // The arguments differ between the effects and must not be lined up: piercing passes data2
        // and then data1, whereas mines pass 0 and then data1, data2 and data3.
        unit.setCurBattleAttackSkill(item.data1, item.uIcon, item.id);
        return unit.setSkillInfo_action(effect, item.data2, item.data1, 0, 0);
    case Mine:
    case KillMine:
        return unit.setSkillInfo_action(effect, 0, item.data1, item.data2, item.data3);
    case KillAimLine:
        return BattleUIMge::getSingleton()->showEffectTip(languageText("str6139"));
    case AimLine:
        CMapMgr::getSingleton()->flags().fullPreview = true;
        return;
    default:
        return;
    }
}

void PVPBattle::showPvPAllyang(CFighter& caster, int skillId)
{
    // The view moves to the unit that transform returns and goes back to the attacker shortly
    // after; a null result leaves it where it is.
    glanceAt(BattleMge::getSingleton()->transform(m_turn.toolTargets, &caster, skillId));
}

bool PVPBattle::pvp_UseDrugs(int itemId)
{
    const Item* item = ItemProcessor::getSingleton()->getItem(static_cast<unsigned>(itemId));
    CFighter* unit = unitOf(m_localUnitId);
    // Checked before anything is sent, so an unknown item or a lost unit costs the player nothing
    // on the server.
    if (!item || !unit) {
        sayNoSuchUnit();
        return false;
    }
    GameNetSend::getInstance()->send_useItem(itemId);
    getpvp_1v1_item(item->idType);

    const ItemEffect effect{item->idType};
    unit->itemIconAction(item->uIcon, consumableText(effect));
    // Energy is capped twice: the inner limit keeps a huge data1 from overflowing the sum, the
    // outer one keeps the total at kFullSp. If that were 100, an energy of 80 and a gain of 50
    // would give 100. Effects not named here get just the icon and the call to getpvp_1v1_item.
    if (effect == ItemEffect::Heal)
        unit->addlife(item->data1);
    else if (effect == ItemEffect::GainSp)
        unit->setSp(std::min(kFullSp, unit->getSp() + std::min(kFullSp, item->data1)));
    else if (effect == ItemEffect::DamageBoost)
        unit->setDamageMultiplier(item->data1);
    else if (effect == ItemEffect::Shield)
        unit->setHuduen(effect, 1);
    return true;
}
