/*
 * Applies damage, burns and healing to a fighter and shows them as counting digits, flashes, poses
 * and sounds. The hurt methods differ in their source, but share doDamage for the number and, for
 * the two blast variants, surviveBlast and queueBlastDeath for the outcome. Life is written
 * through setLife, which also redraws the life bar. Burns hold the turn through a count kept both
 * here and in BattleMge, until the last flame has gone out.
 */
#include "Battle/Fighter/CFighter.h"

#include "App/Support/Audio.h"
#include "App/Support/ResourceNodes.h"
#include "App/Support/Resources.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/BattleRules.h"
#include "Battle/Fighter/Actions/CNBActionDelayTime.h"
#include "Battle/Fighter/Actions/CNBActionPlayerArmature.h"
#include "Battle/Fighter/Actions/CNBActionSpawn.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "KX/KXMainScene.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kHitSound = "blow_02.mp3";
constexpr int kHealAnimation = 201701;
constexpr int kBurnAnimation = 201501;
/// On the map layer.
constexpr int kFloatingNumberTag = 1200120;
/// What a unit other than the player's gains from a blast: energy if it lives, SP if it dies.
constexpr int kBlastGain = 10;

constexpr DigitSheet kDamageDigits{"img/img0056.png", {41, 57}, 12};
constexpr DigitSheet kAltDamageDigits{"img/img0057.png", {41, 57}, 12};
constexpr DigitSheet kFloatingDigits{"img/img0065.pn", {17, 25}, 0};

void playUnitSound(const KXString& name)
{
    // Names shorter than two characters count as no sound. The extension is added when missing, so
    // "boom" plays "boom.mp3".
    if (name.length() >= 2)
        playEffectMusic((name.find(".mp3") < 0 ? name + ".mp3" : name).getData());
}

} // namespace

int CFighter::lifePercent() const
{
    return ::lifePercent(m_info.nCurrLife, m_info.nMaxLife);
}

// Takes a long so that callers can add or subtract without overflowing an int. The result is kept
// at 0 or above, but is not capped at nMaxLife; addlife does that itself.
void CFighter::setLife(long life)
{
    m_info.nCurrLife = static_cast<int>(std::clamp<long>(life, 0, std::numeric_limits<int>::max()));
    setMonsterLifeNode(m_info.nCurrLife, m_info.nMaxLife);
}

KXNode* CFighter::getNumberImage(unsigned long number, const DigitSheet& sheet)
{
    const std::string digits = std::to_string(number);
    // Digits advance by the cell width less the overlap: with a cell of 41 and an overlap of 12,
    // "305" places its digits at 0, 29 and 58, and the node is 87 wide.
    const float advance = sheet.cell.width - sheet.overlap;
    KXNode* node = KXNode::node();
    node->setContentSize({advance * static_cast<float>(digits.size()), sheet.cell.height});

    const std::string path = resourcePath(sheet.image);
    // Zero gives an empty node of the right size, so a count that starts at 0 shows nothing at
    // first.
    if (number == 0 || path.empty())
        return node;
    // From the last digit, so that each overlaps the one to its right.
    for (std::size_t i = digits.size(); i-- > 0;) {
        const Rect cell({sheet.cell.width * static_cast<float>(digits[i] - '0'), 0}, sheet.cell);
        hud::attach(node, KXImage::imageWithFile(path.c_str(), cell),
                    {.at = {advance * static_cast<float>(i), sheet.cell.height / 2}, .anchor = hud::kLeft});
    }
    return node;
}

// Starts the counting number. Life changes here only for the two scripted codes; with other codes
// the caller must take the damage off itself.
void CFighter::doDamage(unsigned damage, bool altDigits, int code)
{
    if (code == ScriptedHit::Wound || code == ScriptedHit::Kill) {
        queuePose(code == ScriptedHit::Kill ? Pose::Dead : Pose::Hit);
        if (code == ScriptedHit::Kill)
            queueCall(&CFighter::NovicebattleattackCallEnd);
        setLife(static_cast<long>(m_info.nCurrLife) - damage);
    }
    // Larger damage counts in larger steps: 7 goes up by 1, 40 by 3 and 230 by 23.
    const unsigned step = damage < 10 ? 1 : damage < 50 ? 3 : damage / 10;
    m_damageNumber = {damage, 0, step, altDigits};
    showDamageNumber(0, 0.06f, &CFighter::hurtLabelCall);
}

void CFighter::hurtLabelCall()
{
    DamageNumber& number = m_damageNumber;
    // The count stops once it has passed the total: 40 in steps of 3 shows 39, then 42, and
    // finally 40 for half a second.
    if (number.shown > number.total)
        return showDamageNumber(number.total, 0.5f, &CFighter::closehurtLabelCall);
    number.shown += number.step;
    showDamageNumber(number.shown, 0.05f, &CFighter::hurtLabelCall);
}

void CFighter::showDamageNumber(unsigned long number, float seconds, void (CFighter::*next)())
{
    closehurtLabelCall();
    KXNode* digits = getNumberImage(number, m_damageNumber.altDigits ? kAltDamageDigits : kDamageDigits);
    hud::attach(m_frontNode, digits, {.at = {0, 100}, .anchor = hud::kBottom, .tag = FighterTag::DamageNumber});
    // The wait runs on the digits node, and `next` is what carries the count on or closes it.
    hud::run(digits, {act::delay(seconds), act::call([this, next] { (this->*next)(); })});
}

void CFighter::hurtEffect()
{
    // Hits in quick succession share one flash, which removes itself when its animation completes.
    if (m_frontNode->getChildByTag(FighterTag::HitFlash))
        return;
    if (KXArmatureNode* flash =
            hud::addSkeleton(m_frontNode, "object_1041", "object_1041_01", {.tag = FighterTag::HitFlash})) {
        flash->TransMirror(m_facing == Facing::Left);
        flash->setAutoremoveOnComplete(true);
    }
}

// Does the part of a hit that leaves life alone: it records the attacker, or 0 if there is none,
// and starts the number and the flash. The attacker's mood rises by 1, or falls by 1 if it hit
// itself.
void CFighter::showHit(int damage, CFighter* attacker)
{
    m_lastAttackerId = attacker ? attacker->getId() : 0;
    if (attacker)
        attacker->m_attack.mood += attacker == this ? -1 : 1;
    doDamage(static_cast<unsigned>(std::max(damage, 0)));
    hurtEffect();
}

// A boss's poses depend on its life percentage, so callers set the new life before they come here.
void CFighter::queueHitPose()
{
    if (isBoss()) {
        setBossStandAction();
        queuePose(getBossCurAction(BossPose::Hit));
    } else {
        queuePose(Pose::Hit);
    }
}

void CFighter::surviveBlast(int damage)
{
    setLife(static_cast<long>(m_info.nCurrLife) - damage);
    playEffectMusic(kHitSound);
    // The hit pose is left out while other actions are queued, and for a fighter turned into a
    // sheep.
    if (itemEffect() != ItemEffect::Sheep && m_actions.empty())
        queueHitPose();
    thawNode(false);
}

void CFighter::queueBlastDeath()
{
    if (itemEffect() == ItemEffect::Sheep) {
        queueDelay(0.3f);
    } else if (isBoss()) {
        addAction(CNBActionSpawn::create(
            {CNBActionPlayerArmature::create(BossPose::Dead, true, 1.3f), CNBActionDelayTime::create(1.2f)}));
    } else {
        queuePose(Pose::Dead);
    }
    // Queued last, so that the fighter is removed after its death pose or delay has played.
    queueCall(&CFighter::removeSkill);
}

void CFighter::blastEffect_Hurt(const __BombSkillInfo__& skill, int damage, CFighter* attacker)
{
    showHit(damage, attacker);
    m_burn.blast = skill;
    // Relies on showHit having just set m_lastAttackerId. The stored blast and attacker are used
    // again when burn flames go out.
    m_burn.attackerId = m_lastAttackerId;
    m_killedByTorpedo = m_killedByTorpedo && !isAlive();

    // Judged on the life before the hit, since showHit takes nothing off: 50 damage against 50
    // life is a death.
    const bool survives = m_info.nCurrLife > damage;
    if (isPlayer())
        BattleMge::getSingleton()->setPlayManaNode();
    else if (survives)
        m_info.nCurrMana = std::min(kFullEnergy, m_info.nCurrMana + kBlastGain);
    else
        m_sp = std::min(kFullSp, m_sp + kBlastGain);

    if (survives)
        return surviveBlast(damage);
    setLife(0);
    queueBlastDeath();
    playUnitSound(m_sounds.death);
}

void CFighter::skill_Hurt(const __BombSkillInfo__& skill, int damage, CFighter* attacker)
{
    // A fighter with queued actions ignores the hit completely, damage included.
    if (!m_actions.empty())
        return;
    showHit(damage, attacker);
    setLife(static_cast<long>(m_info.nCurrLife) - damage);
    const bool showsBody = itemEffect() != ItemEffect::Sheep;

    if (isAlive()) {
        playUnitSound(m_sounds.hit);
        playEffectMusic(kHitSound);
        if (showsBody)
            queueHitPose();
        // A skill can ask for a further pose after the hit pose; bosses do not take it.
        if (showsBody && !isBoss() && skill.hurtTargetAction >= Pose::Stand)
            queuePose(skill.hurtTargetAction);
    } else {
        m_killedByTorpedo = true;
        if (showsBody)
            queuePose(isBoss() ? int{BossPose::Dead} : int{Pose::Dead});
        queueCall(&CFighter::removeSkill);
        playUnitSound(m_sounds.death);
    }
}

// Unlike blastEffect_Hurt, this records no attacker, grants no energy or SP and plays no death
// sound.
void CFighter::pvp_Effect_Hurt(int damage)
{
    doDamage(static_cast<unsigned>(std::max(damage, 0)));
    if (m_info.nCurrLife > damage)
        return surviveBlast(damage);
    // The record keeps its life: in a match it is the server that says who is out.
    setMonsterLifeNode(0, m_info.nMaxLife);
    queueBlastDeath();
}

void CFighter::hurtBurnDamage(int count, int damage)
{
    if (count < 1)
        return;
    m_burn.damage = damage;
    // A second burn adds its flames to those still burning, and its damage replaces theirs. Each
    // call takes one hold on the turn, however many flames it lights.
    m_burn.count += count;
    holdTurn(m_burn.holds);

    for (int i = 0; i < count; ++i) {
        const int x = 250 + randomBelow(50);
        const int y = randomBelow(50);
        // The reference keeps the flame alive until its callback has run. Three flames go out
        // after 1, 2.2 and 3.4 seconds.
        const Ref<KXNode> flame =
            hud::addFrameAnimation(m_frontNode, {.id = kBurnAnimation},
                                   {.at = {x, randomBelow(100) < 50 ? -y : y}, .tag = FighterTag::FirstBurn + i});
        hud::run(m_frontNode, {act::delay(1 + 1.2f * static_cast<float>(i)),
                               act::call([this, flame] { hurtBurnDamageCallEnd(flame); })});
    }
}

void CFighter::hurtBurnDamageCallEnd(Node* flame)
{
    m_frontNode->removeChild(flame);
    if (isAlive()) {
        // The blast is passed as a copy because blastEffect_Hurt writes to m_burn.blast, the very
        // object it would otherwise be reading.
        blastEffect_Hurt(__BombSkillInfo__(m_burn.blast), m_burn.damage,
                         BattleMge::getSingleton()->getcurBattlePlay(m_burn.attackerId));
    }
    // Flames that outlast the fighter do no damage but are still counted down, otherwise the turn
    // would stay held.
    if (--m_burn.count == 0)
        releaseTurn(m_burn.holds);
}

void CFighter::holdTurn(int& holds)
{
    ++holds;
    ++BattleMge::getSingleton()->pendingEffects().count;
}

void CFighter::releaseTurn(int& holds)
{
    // The holds are zeroed before the loop, so a second call releases nothing and BattleMge's
    // count drops once per hold.
    for (int left = std::exchange(holds, 0); left > 0; --left)
        BattleMge::getSingleton()->delBurnNum();
}

void CFighter::addlife(int amount)
{
    // Healing stops at full life, but the number shows the whole amount: 90 of 100 healed by 30
    // gives 100 and displays 30.
    setLife(std::min<long>(m_info.nMaxLife, static_cast<long>(m_info.nCurrLife) + amount));
    hud::run(hud::addFrameAnimation(m_frontNode, {.id = kHealAnimation, .fps = 10}, {.at = {0, 15}}),
             {act::delay(0.5f), act::call(this, &CFighter::endAddLifeNode)});
    KXNode* number = getNumImage("img/img0062.png", static_cast<unsigned>(amount), 34, 41, NumberSymbol::First);
    hud::run(hud::attach(m_frontNode, number, {.anchor = hud::kCentre, .scale = 1.5f}),
             {act::moveTo(0.5f, {0, 120}), act::delay(0.1f), act::call(this, &CFighter::endAddLifeNode)});
}

void CFighter::piaoTextNum(int number)
{
    // When nothing is shown, BattleMge::onDamageMoveEnd is not called from here either.
    if (number < 1 || !getMainScene())
        return;
    KXNode* digits = getNumberImage(static_cast<unsigned>(number), kFloatingDigits);
    digits->setPosition(toLayerSpace(getPosition()));
    getMainScene()->addChild(digits, 0, kFloatingNumberTag);
    hud::run(digits, {act::moveBy(0.8f, {0, 20}), act::delay(0.2f),
                      act::call(BattleMge::getSingleton(), &BattleMge::onDamageMoveEnd)});
}
