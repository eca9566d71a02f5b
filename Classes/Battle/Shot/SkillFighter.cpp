/*
 * Builds a shot, gives it its look and sound, and sends it flying. ex_action is the starter for
 * shots with full skill data: it dresses the shot and then either flies at once or, for a kill
 * skill, pauses first and flies from KillCall2. Every starter arranges for removePr to follow the
 * movement, so a shot that nothing stops ends where its path ends. On the way each step goes
 * through setPosition, which does the hit tests. m_soundId ties the sound to the shot: whatever
 * starts one stores it there, and stopSound clears it.
 */
#include "Battle/Shot/SkillFighter.h"

#include "App/Support/Audio.h"
#include "App/Support/PlaneGeometry.h"
#include "Battle/Fighter/Actions/CNBActionBezierMove.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Pvp/PVPBattle.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kDisplayFps = 24;
constexpr int kGhostOpacity = 50;

/// How far a shot moves in one frame.
constexpr float kSampleLength = 20;
constexpr float kKillSkillSampleLength = 12;
constexpr float kKillSkillPause = 1;
/// A curved flight goes by frames, but its action still wants a duration.
constexpr float kNominalFlightSeconds = 1;

constexpr const char* kScatterLook = "torpedo_004";
constexpr float kScatterSeconds = 1;

constexpr float kBubbleGap = 10;
constexpr float kBubbleFps = 18;

} // namespace

SkillFighter* SkillFighter::createSkill(const __BombSkillInfo__& skill)
{
    auto* shot = makeAutoreleased<SkillFighter>();
    shot->initInfo(skill);
    return shot;
}

void SkillFighter::initInfo(const __BombSkillInfo__& skill)
{
    setId(skill.idRole);
    setType(UnitType::Shot);
    copyInfoData(skill);
    setDisplayFps(kDisplayFps);
    setMainScene(getRunningMainScene());
    CMapMgr::getSingleton()->setMainTouchAction(false);
}

SkillFighter* SkillFighter::createSkill(const char* look)
{
    auto* shot = makeAutoreleased<SkillFighter>();
    shot->initWithJsonFile(look);
    return shot;
}

void SkillFighter::copyInfoData(const __BombSkillInfo__& skill)
{
    m_skill = skill;
    const auto reach = static_cast<float>(skill.Distance);
    // A level default path: a Distance of 500 puts the control points at x 0, 150, 300 and 500.
    setBZoffsetPos({{{0, 0}, {0.3f * reach, 0}, {0.6f * reach, 0}, {reach, 0}}});
}

void SkillFighter::cleanup()
{
    // Catches shots that are taken away without passing through removePr, whose sound would
    // otherwise play on.
    stopSound();
    CFighter::cleanup();
}

void SkillFighter::setattackFighter(CFighter* shooter)
{
    // Only the id is kept, and shooter() looks the unit up each time, so a unit that leaves the
    // map leaves no dangling pointer here.
    m_shooterId = shooter ? shooter->getId() : 0;
}

CFighter* SkillFighter::shooter() const
{
    return BattleMge::getSingleton()->getcurBattlePlay(m_shooterId);
}

void SkillFighter::setSkillCombustion_bomb_action(ItemEffect effect, int count, int value, int extra1, int extra2)
{
    __Additional_state__& carried = state();
    carried.effect = effect;
    carried.rounds = count;
    carried.value = value;
    carried.extra1 = extra1;
    carried.extra2 = extra2;
}

void SkillFighter::setSkillLook_action(ItemEffect selector, int blasts)
{
    // The look number is also the default number of blasts: a triple selector plays the animation
    // ending in _03 and leaves 3 blasts.
    const int look = selector == ItemEffect::TripleBlast ? 3 : selector == ItemEffect::DoubleBlast ? 2 : 1;
    playWithName((m_skill.nLookface + "_0" + look).getData());
    m_blastCount = blasts > 0 ? blasts : look;
}

void SkillFighter::dress()
{
    initWithJsonFile(m_skill.nLookface.getData());
    const bool choosesLook = itemEffect() == ItemEffect::KillPierce;
    // A KillPierce shot carries its look selector in the state's value. The explicit 1 sets the
    // blast count back to one, so a launcher that wants more has to set them after ex_action.
    setSkillLook_action(choosesLook ? static_cast<ItemEffect>(state().value) : ItemEffect::None, 1);
    // The shooter's facing replaces whatever was set before, and the mirroring below depends on
    // it.
    if (const CFighter* attacker = shooter())
        setDirection(attacker->getDirection());
    TransMirror(getDirection() == Facing::Left);
    if (passesThroughObjects(itemEffect()))
        setArmatureOpacity(kGhostOpacity);
}

void SkillFighter::ex_action()
{
    dress();
    queueCall(&SkillFighter::openSound);

    CFighter* attacker = shooter();
    const bool byPlayer = attacker && attacker->isPlayer();
    // The map follows the player's own shots, and in a match everyone's.
    setIsMapCenter(byPlayer || PVPBattle::isMatchRunning());

    if (m_skill.Slayicon == 1) {
        // The shot stays hidden while the shooter shows its charging effect; KillCall2 makes it
        // visible again after the pause.
        setIsDraw(false);
        if (attacker)
            attacker->showSPxuliBuf();
        queueDelay(kKillSkillPause);
        queueCall(&SkillFighter::KillCall2);
        return;
    }

    // One sample for each 20 of reach, rounded down: 1000 gives 50.
    auto samples = static_cast<int>(aimOffsets().back().x / kSampleLength);
    BattleMge::getSingleton()->UpdatefolwMove(getDirection(), samples);
    // Must be known before the flight, since boxes hit on the way are pushed according to it.
    m_arcSense = arcSenseOf(flightPoints());
    CNBActionBezierMove* flight = flyAlong(flightPoints(), static_cast<float>(samples), shotPower());
    if (byPlayer)
        flight->selectframeCall(this, &SkillFighter::bzCall);
    paopaoMove(getPosition());
}

void SkillFighter::KillCall2()
{
    setIsDraw(true);
    // Smaller steps than in an ordinary flight: a reach of 1000 takes about 83 of them instead of
    // 50.
    flyAlong(flightPoints(), aimOffsets().back().x / kKillSkillSampleLength, shotPower());
}

CNBActionBezierMove* SkillFighter::flyAlong(const ShotCurve& curve, float steps, float power)
{
    const auto flight = CNBActionBezierMove::create(kNominalFlightSeconds, curve, steps);
    flight->setPowerupNum(power);
    addAction(flight, kFlightActionTag);
    // Queued behind the flight, so that arriving ends the shot.
    queueCall(&SkillFighter::removePr);
    return flight;
}

void SkillFighter::bzCall(CNBAction* action)
{
    const auto& flight = static_cast<const CNBActionBezierMove&>(*action);
    const auto samples = static_cast<int>(flight.sampleCount());
    // Progress in percent: sample 25 of 50 shows 50. A flight without samples counts as complete,
    // which also avoids a division by zero.
    BattleUIMge::getSingleton()->drawD(samples > 0 ? flight.sampleIndex() * 100 / samples : 100);
}

void SkillFighter::setScatter(float distance, float angle)
{
    // Set here because a shot created from a look alone has no type yet.
    setType(UnitType::Shot);
    m_scatter = true;
    initWithJsonFile(kScatterLook);
    playWithName((KXString(kScatterLook) + "_01").getData());
    setRotation(180);

    // The target is measured from the current position, so the shot must be placed before this
    // call.
    queueMove(kScatterSeconds, getAnglePoint(static_cast<int>(angle + 90), static_cast<int>(distance), getPosition()));
    queueCall(&SkillFighter::openSound);
    queueCall(&SkillFighter::removePr);
}

void SkillFighter::setNovicebattle(const Point& origin, float distance, float angle)
{
    // The origin only fixes the target; the movement itself starts wherever the shot was placed. A
    // distance of 250 takes 0.2 seconds.
    queueMove(straightShotSeconds(distance),
              getAnglePoint(static_cast<int>(angle), static_cast<int>(distance), origin));
    queueCall(&SkillFighter::removePr);
    playScriptedSound();
}

void SkillFighter::setBzNovicebattle(float power, const ShotCurve& curve, int steps)
{
    flyAlong(curve, static_cast<float>(steps), power);
    playScriptedSound();
}

void SkillFighter::openSound()
{
    if (!m_skill.nSound.isEmpty())
        m_soundId = playEffectMusic((m_skill.nSound + ".mp3").getData(), true);
}

void SkillFighter::playScriptedSound()
{
    m_soundId = playEffectMusic("yuleimove_01.mp3");
}

void SkillFighter::stopSound()
{
    // The id is cleared as the sound stops, so both the end of the flight and cleanup may call
    // this.
    if (m_soundId != 0)
        stopEffect(std::exchange(m_soundId, 0));
}

void SkillFighter::paopaoMove(const Point& point)
{
    ZRMainScene* layer = getRunningMainScene();
    const int trail = m_skill.Particleid;
    if (!layer || trail <= 0)
        return;
    MapobjFighter* bubble = MapobjFighter::createplistFighter(trail, trail, {}, 0, kBubbleFps);
    if (!bubble)
        return;
    // Measured at the first bubble and then kept, so that the gap stays the same while the shot's
    // box changes.
    if (m_trailWidth == 0)
        m_trailWidth = boundingBox().size.width;
    // Places the bubble behind the tail: a shot 60 wide that faces right leaves it 40 to the left.
    bubble->setPosition(point + Point(-facingSign(getDirection()) * (m_trailWidth / 2 + kBubbleGap), kBubbleGap));
    layer->addElement(bubble);
}
