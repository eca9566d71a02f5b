/*
 * Runs a blast from its creation to the end of the attack. createSkillobj picks the look and
 * setSkillByFighter starts it: a skeleton strikes on its frame event, any other look strikes at
 * once. The strike damages units, pulls objects in, or lays a mine or ink, and skillEx then
 * removes the blast and ends the attack. m_blastDone keeps the strike, and m_consumed the ending,
 * from happening twice. Bombs take a path of their own through setBomb_action, with no shooter and
 * no attack to end.
 */
#include "Battle/Objects/MapobjFighter.h"

#include "App/Support/Audio.h"
#include "Armature/Lookface/NBAnimation.h"
#include "Battle/Fighter/Actions/CNBActionPlayLayerAnimation.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Battle/Shot/UnitHits.h"
#include "Engine/Scene/Director.h"
#include "Net/GameNetSend.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <utility>

using namespace engine;

namespace {

constexpr int kEffectLayer = 2;
constexpr float kEffectFps = 24;

/// From a skeleton's frame event to the hit.
constexpr float kStrikeDelay = 0.1f;
constexpr float kBombStrikeDelay = 0.03f;
constexpr float kBombLinger = 0.2f;

constexpr float kHitTimeScale = 0.15f;
constexpr float kFinishTimeScale = 0.09f;

constexpr int kDefaultPullRadius = 100;
constexpr float kPullDelay = 0.1f;
constexpr float kPullSeconds = 0.4f;
constexpr float kBlackHoleLinger = 2;

constexpr int kInkSortKey = 20000;

// This is the effect the skill carries. The object's own itemEffect() is asked separately: this
// one decides whether units take damage, that one adds burn or anchor to a hit and picks mines and
// ink.
ItemEffect effectOf(const __BombSkillInfo__& skill)
{
    return static_cast<ItemEffect>(skill.itemid);
}

// Of the remaining effects, reach handles Freeze; units in contact with a blast of another kind
// are left as they are.
bool dealsDamage(ItemEffect effect)
{
    using enum ItemEffect;
    return effect == None || effect == DoubleBlast || effect == TripleBlast || effect == Magnet;
}

} // namespace

// What one strike has done so far, shared by all the units it reaches. laughed and slowedDown let
// their reaction happen once per strike; hitUnit and finishedBattle steer the camera afterwards.
struct MapobjFighter::DamagePass {
    CFighter& shooter;
    bool hitUnit = false;
    bool laughed = false;
    bool slowedDown = false;
    bool finishedBattle = false;
};

MapobjFighter* MapobjFighter::createSkillobj(const __BombSkillInfo__& skill, bool animated)
{
    return createWith(&MapobjFighter::initSkillobj, skill, animated);
}

bool MapobjFighter::initSkillobj(const __BombSkillInfo__& skill, bool animated)
{
    if (skill.nLookface.isEmpty() || !initOnMap(UnitType::Effect))
        return false;
    m_blastSkill = skill;
    m_animated = animated;

    // m_look is recorded only when the display could be set up. If it could not, creation still
    // succeeds and the blast goes without animation, striking at once.
    const auto look = animated ? static_cast<Look>(skill.hurtEffect_type) : Look::None;
    if (look == Look::Skeleton && showSkeleton(skill.hurtEffect, skill.hurtEffect_index)) {
        m_look = look;
    } else if (look == Look::Layered) {
        const auto number = static_cast<unsigned>(skill.hurtEffect_index.toInt());
        setDisplayUseAnimationGroup(true);
        setAnimationForDisplay(kEffectLayer, number, number, EnumFrameAnchorCenter);
        setDisplayFps(kEffectFps);
        if (getAnimationWithLayerId(kEffectLayer))
            m_look = look;
    }
    return true;
}

// Only the id is kept, so the fighter is looked up anew on each use and callers must be ready for
// null.
CFighter* MapobjFighter::shooter() const
{
    return BattleMge::getSingleton()->getcurBattlePlay(m_shooterId);
}

// Must be set before setSkillByFighter, as a blast without a skeleton strikes during that call and
// reads the range type then. A line is not drawn, but it still hits.
void MapobjFighter::setAttackRangeType(int type)
{
    m_rangeType = type;
    if (type == Line)
        setIsDraw(false);
}

void MapobjFighter::setSkillByFighter(CFighter* shooter)
{
    m_shooterId = shooter ? shooter->getId() : 0;
    const bool mirrored = shooter && shooter->getDirection() == Facing::Left;

    if (m_look == Look::Skeleton) {
        TransMirror(mirrored);
        set_FrameEvent(this, &MapobjFighter::onFrameCall);
        setSelectorActionOnDisplayEnd(this, &MapobjFighter::EndskillEx);
        // A fallback in case the skeleton's display end does not come. If the blast has been
        // closed by then, m_consumed makes this call do nothing.
        scheduleOnce(&MapobjFighter::skillEx, kLongestEffectSeconds);
    } else {
        if (mirrored)
            setDirection(Facing::Left);
        // The direction is set first because it selects the animation. playEnd is queued last,
        // behind the animation and behind the linger that a black hole queues while striking.
        queueLayeredLook();
        strikeAtOnce();
        queueCall(&MapobjFighter::playEnd);
    }
    playBlastSound();
}

void MapobjFighter::queueLayeredLook()
{
    if (m_look != Look::Layered)
        return;
    const int number = m_blastSkill.hurtEffect_index.toInt();
    const auto layers = NBAnimation::getEffect(static_cast<int>(getDirection()), {}, number, number, kEffectLayer);
    addAction(CNBActionPlayLayerAnimation::create(layers, false, kEffectFps));
}

void MapobjFighter::playBlastSound()
{
    if (!m_blastSkill.nattackSound.isEmpty())
        playEffectMusic((m_blastSkill.nattackSound + ".mp3").getData());
}

void MapobjFighter::onFrameCall()
{
    queueDelay(kStrikeDelay);
    queueCall(&MapobjFighter::callonFrameCall);
}

void MapobjFighter::callonFrameCall()
{
    // A skeleton may raise several frame events, and the exchange lets just the first of them
    // strike. Mines and ink queue skillEx themselves; the other blasts are closed by the display
    // end or the timer.
    if (leaveIfBattleOver() || std::exchange(m_blastDone, true))
        return;

    if (effectOf(m_blastSkill) == ItemEffect::BlackHole) {
        heidongAttackobj();
    } else if (laysMine(itemEffect())) {
        addBrayMapobj(getPosition());
        queueCall(&MapobjFighter::skillEx);
    } else if (itemEffect() == ItemEffect::Ink) {
        addMuoshuiMapobj(getPosition());
        queueCall(&MapobjFighter::skillEx);
    } else {
        skill_Hurtattackobj();
    }
}

// The counterpart of callonFrameCall for looks without frame events. It lays no mines or ink.
void MapobjFighter::strikeAtOnce()
{
    if (leaveIfBattleOver())
        return;
    m_blastDone = true;
    if (effectOf(m_blastSkill) == ItemEffect::BlackHole)
        heidongAttackobj();
    else
        skill_Hurtattackobj();
}

bool MapobjFighter::leaveIfBattleOver()
{
    if (!BattleMge::getSingleton()->progress().isOver())
        return false;
    // Marking the blast as consumed turns a skillEx that is still scheduled into a no-op, so no
    // attack is ended after the battle is over.
    m_consumed = true;
    setIsDraw(false);
    queueCall(&CFighter::leaveLayer);
    return true;
}

void MapobjFighter::skillEx()
{
    if (std::exchange(m_consumed, true))
        return;
    // Leaving the layer may drop the last reference, yet members are still read below.
    const Ref<MapobjFighter> keepAlive(this);
    closeskillEx();
    BattleMge::getSingleton()->upMapobjFlow(nullptr);
    // The turn stays open only for variant 0 with m_turnHeld set, the same case in which
    // skill_Hurtattackobj noted the shooter in the pending effects.
    if (m_variant != 0 || !m_turnHeld)
        endAttackOf(m_shooterId, m_blastSkill.idRole, m_variant);
}

void MapobjFighter::closeskillEx()
{
    // The scheduler is shared, so it is put back to normal speed before the blast goes; otherwise
    // a slowdown could outlast it.
    director().scheduler().setTimeScale(1);
    leaveLayer();
}

// The damage pass

int MapobjFighter::getSkillHurt(const CFighter* unit) const
{
    const CFighter* attacker = shooter();
    if (!unit || !attacker)
        return 0;
    DamageTerms terms = damageTermsOf(*attacker, *unit);
    terms.blastFactor = m_blastSkill.nAtk;
    const int damage = computeDamage(terms);
    // Working out the damage also reports it to the server, so this method must be called once per
    // hit and not for a preview.
    GameNetSend::getInstance()->send_GameHurt(m_shooterId, unit->getId(), damage);
    return damage;
}

void MapobjFighter::skill_Hurtattackobj()
{
    // The reference keeps the shooter alive through the pass, in which it may itself be hit.
    const Ref<CFighter> attacker = shooter();
    if (!attacker)
        return;

    DamagePass pass{*attacker};
    const bool sparesShooter = m_rangeType == Line || effectOf(m_blastSkill) == ItemEffect::Sheep;
    for (CFighter* element : unitsOnMap()) {
        if (element != attacker || !sparesShooter)
            reach(*element, pass);
    }

    PendingEffects& pending = BattleMge::getSingleton()->pendingEffects();
    const bool lingers = itemEffect() == ItemEffect::Burn || itemEffect() == ItemEffect::Anchor;
    // Read after the loop, because hurt is where burn and anchor are handed to the units.
    m_turnHeld = lingers && pending.count > 0;
    if (m_turnHeld && m_variant == 0)
        pending.unitId = m_shooterId;

    if (attacker->isPlayer() && pass.hitUnit) {
        if (!pass.finishedBattle)
            CMapMgr::getSingleton()->mapDT();
        CMapMgr::getSingleton()->setMainScale(20, 0.2f);
    }
    if (MapobjFighter* burst = m_animated && !m_noParticle ? createParticleSystemobj("5003", "1000", 0.7f) : nullptr) {
        burst->setPosition(getPosition());
        getMainScene()->addElement(burst);
    }
    // Sent last, when hurt has recorded each unit's damage for this strike.
    if (PVPBattle::isOwnTurn())
        PVPBattle::getSingleton()->pvp_sendHurtdata();
}

void MapobjFighter::reach(CFighter& element, DamagePass& pass)
{
    // Only Area and Line ranges can touch anything; with another range type each unit counts as
    // missed.
    const auto inContact = [&] {
        return (m_rangeType == Area || m_rangeType == Line) && getCurCollisionBone(element.boundingBox());
    };
    if (element.getType() == UnitType::Pickup && inContact())
        return static_cast<MapobjFighter&>(element).EatupItemObj();
    if (!element.isCombatant() || !element.isAlive())
        return;

    const ItemEffect effect = effectOf(m_blastSkill);
    if (!inContact()) {
        // The type is compared first, so a missed unit of the shooter's own type does not use up
        // the single laugh.
        if (element.getType() != pass.shooter.getType() && !std::exchange(pass.laughed, true))
            element.MissLaugh();
    } else if (element.itemEffect() == ItemEffect::Shield) {
        // A shield is checked before the effect, so it stops a freeze as well as damage.
        element.delhudun();
        showShieldText(element);
    } else if (dealsDamage(effect)) {
        hurt(element, pass);
    } else if (effect == ItemEffect::Freeze) {
        __Additional_state__ frozen;
        frozen.effect = effect;
        frozen.rounds = m_blastSkill.StateType;
        frozen.skipCount = static_cast<std::uint8_t>(m_blastSkill.StateNum);
        element.addHurStater(frozen, &pass.shooter);
    }
}

void MapobjFighter::hurt(CFighter& unit, DamagePass& pass)
{
    pass.hitUnit = true;
    if (PVPBattle::isReplaying()) {
        // In a replay the damage comes from the record, and 0 means that there is nothing to
        // apply. Returning here keeps the hit from being computed and reported again.
        if (const int reported = PVPBattle::getSingleton()->getpvp_skillBomHurt(unit.getId()); reported != 0)
            unit.pvp_Effect_Hurt(reported);
        return;
    }

    const int damage = getSkillHurt(&unit);
    if (PVPBattle::isOwnTurn())
        PVPBattle::getSingleton()->pvp_skillattackHurt(unit.getId(), damage, m_blastSkill.itemid);
    unit.blastEffect_Hurt(m_blastSkill, damage, &pass.shooter);
    if (itemEffect() == ItemEffect::Burn)
        unit.hurtBurnDamage(state().rounds, static_cast<int>(std::int64_t{damage} * state().value / 100));
    else if (itemEffect() == ItemEffect::Anchor)
        unit.add_Anchor(state().value);

    if (PVPBattle::isMatchRunning() || !pass.shooter.isPlayer())
        return;
    if (isFinishingBlow(pass.shooter, unit)) {
        pass.finishedBattle = true;
        showFinishingBlow(unit, kFinishTimeScale);
    } else if (unit.isAlive() && !std::exchange(pass.slowedDown, true)) {
        unit.openTimeScaleMap(kHitTimeScale);
    }
}

// Blasts that do something else

void MapobjFighter::heidongAttackobj()
{
    const CFighter* attacker = shooter();
    const int radius = attacker ? attacker->state().value : kDefaultPullRadius;
    for (const UnitType type : {UnitType::Pickup, UnitType::MapObject}) {
        for (MapobjFighter* object : allOnMap(type)) {
            // Pickups are always drawn in, map objects only if they have the loose bone. An object
            // at exactly the radius stays where it is.
            const bool loose = type == UnitType::Pickup || object->JudgingBoneOf(kLooseBone);
            if (loose && wholeDistance(getPosition(), object->getPosition()) < radius) {
                object->queueDelay(kPullDelay);
                object->InhalationItemObj(getPosition(), kPullSeconds);
            }
        }
    }
    queueDelay(kBlackHoleLinger);
}

void MapobjFighter::addBrayMapobj(const Point& point)
{
    __MapObjInfo__ record;
    // Both calls fill the same record, first by the layout index in extra2 and then by the type in
    // value, and the mine is built from the result.
    BattleMge::getMapObjInfo(state().extra2, record);
    BattleMge::getMapobjTypeData(state().value, record);
    if (MapobjFighter* mine = createMapobj(record)) {
        getMainScene()->addElement(mine);
        mine->setPosition(point);
        passMineStateTo(*mine);
    }
}

void MapobjFighter::passMineStateTo(MapobjFighter& heir) const
{
    // The mine takes over value, extra1 and extra2. When it blows up, an extra1 above 0 becomes
    // its damage in onBombFrameCall.
    if (const __Additional_state__& own = state(); laysMine(own.effect))
        heir.setSkillInfo_action(own.effect, 0, own.value, own.extra1, own.extra2);
}

void MapobjFighter::addMuoshuiMapobj(const Point& point)
{
    if (MapobjFighter* ink = createMoshui("object_1045", state().value)) {
        // The ink is created as an Effect. As a MapObject it is also found by the searches for map
        // objects, such as those of a black hole or a bomb.
        ink->setType(UnitType::MapObject);
        getMainScene()->addElement(ink);
        ink->setSortKeyOnMove(kInkSortKey);
        ink->setPosition(point);
        BattleMge::getSingleton()->addMoshuiobj(ink);
    }
}

// A bomb's blast, which belongs to nobody's attack

void MapobjFighter::setBomb_action()
{
    // The hit comes from the skeleton's frame event. Other looks play their animation, if they
    // have one, and leave.
    if (m_look == Look::Skeleton) {
        set_FrameEvent(this, &MapobjFighter::onBomFCall);
        scheduleOnce(&MapobjFighter::removeBoomBuf, kLongestEffectSeconds);
    } else {
        queueLayeredLook();
        queueCall(&CFighter::leaveLayer);
    }
    playBlastSound();
}

void MapobjFighter::onBomFCall()
{
    // The hit falls 0.03 seconds after the event and the blast leaves 0.2 seconds later, 0.23 in
    // all.
    queueDelay(kBombStrikeDelay);
    queueCall(&MapobjFighter::onBombFrameCall);
    queueDelay(kBombLinger);
    queueCall(&CFighter::leaveLayer);
}

void MapobjFighter::onBombFrameCall()
{
    for (MapobjFighter* object : allOnMap(UnitType::MapObject)) {
        if (getCurCollisionBone(object->boundingBox()))
            object->RemoveBone();
    }
    // A mine with its own damage uses that; a mine whose extra1 is 0, like any other bomb, falls
    // back on the map object's param2.
    const int damage = laysMine(itemEffect()) && state().extra1 > 0 ? state().extra1 : m_objectInfo.param2;
    for (CFighter* unit : unitsOnMap()) {
        if (unit->isCombatant() && unit->isAlive() && getCurCollisionBone(unit->boundingBox()))
            unit->blastEffect_Hurt(m_blastSkill, damage, nullptr);
    }
}
