/*
 * Puts the effects of items and hits on a unit, shows them and takes them off again. m_state holds
 * one effect at a time with its rounds and skipped turns, while child nodes of m_frontNode show
 * the shield, ice or disguise that goes with it. addHurStater and setSkillInfo_action set the
 * state, isPlayStatus checks it before an attack, and upHurStater and finishThaw clear it. Ice and
 * anchor move on through the end events of their animations. The anchor has its own count of
 * rounds and can outlast the state.
 */
#include "Battle/Fighter/CFighter.h"

#include "App/Support/Audio.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/ItemProcessor.h"

#include <string_view>

using namespace engine;

namespace {

constexpr int kShieldAnimation = 600501;

constexpr const char* kIceForming = "object_1046_01";
constexpr const char* kIceStanding = "object_1046_02";
constexpr const char* kIceMelting = "object_1046_03";

/// The status broadcast that ends a transformation.
constexpr int kStatusRestored = 1;

/// By class as well as by tag, since the anchor shares its tag with the second burn.
KXArmatureNode* armatureChild(const Node& parent, int tag)
{
    for (const auto& child : parent.children()) {
        auto* armature = dynamic_cast<KXArmatureNode*>(child.get());
        if (armature && armature->getTag() == tag)
            return armature;
    }
    return nullptr;
}

} // namespace

void CFighter::addHurStater(const __Additional_state__& state, CFighter* attacker)
{
    // Has to come before the new state is stored, because delhudun recognises the shield by the
    // old effect.
    delhudun();
    m_state = state;
    m_state.text = m_info.nLookface;
    // Kept for onIceEvent, which ends this attacker's turn once the ice has formed; 0 stands for
    // no attacker.
    m_lastAttackerId = attacker ? attacker->getId() : 0;
    if (state.effect == ItemEffect::Sheep) {
        replacement_Appearance("object_1011");
    } else if (state.effect == ItemEffect::Freeze) {
        m_state.rounds = 1;
        frozenNode();
    }
}

// Clearing takes two calls: with 3 rounds left the first sets them to 0 and keeps the effect, and
// the second removes the effect with its nodes. Both calls drop the chosen torpedo and age the
// anchor.
void CFighter::upHurStater()
{
    if (m_state.rounds >= 1 && itemEffect() != ItemEffect::None) {
        m_state.rounds = 0;
    } else if (itemEffect() != ItemEffect::None) {
        delhudun();
        removeIce();
        removeDisguise();
        m_state = {};
    }
    m_currentTorpedo = {};
    updateAnchor();
}

// Returns true when the unit sits this turn out; the turn has then been passed on and the caller
// must just stop. Asking also spends a skipped turn: with a skipCount of 2 two calls return true,
// and the third lets the unit act.
bool CFighter::isPlayStatus()
{
    if (itemEffect() == ItemEffect::None)
        return false;
    if (m_state.skipCount > 0) {
        --m_state.skipCount;
        if (PVPBattle::isOwnTurn()) {
            PVPBattle::getSingleton()->pvp_1v1_send_state(PvpStatus::MoveOver);
            PVPBattle::getSingleton()->pvp_1v1_BomAttackNextBattleObj();
        } else {
            BattleMge::getSingleton()->endCurBallte(this);
        }
        return true;
    }
    if (m_state.rounds < 1)
        upHurStater();
    return false;
}

// Replaces ice that is already there, so a repeated freeze does not stack. m_bodyFrozen records
// the stopped body, and unfreezeBody does nothing without it.
void CFighter::frozenNode()
{
    m_resumeAfterThaw = false;
    removeChildByTag(FighterTag::Ice);
    if (KXArmatureNode* ice = hud::addSkeleton(m_frontNode, "object_1046", kIceForming, {.tag = FighterTag::Ice}))
        ice->setSelectorOnAnimationEvent(this, &CFighter::onIceEvent);
    setStopArmatureFram();
    m_bodyFrozen = true;
    playEffectMusic("character_luca_launch_02.mp3");
}

// The end of the forming leads to the standing ice, the end of the melting to finishThaw. The node
// is looked up anew, since it may be gone when the event arrives.
void CFighter::onIceEvent(Armature*, MovementEventType event, const char* movement)
{
    KXArmatureNode* ice = armatureChild(*m_frontNode, FighterTag::Ice);
    if (!ice || !isMovementEnd(event))
        return;
    if (std::string_view(movement) == kIceMelting) {
        finishThaw();
    } else if (std::string_view(movement) == kIceForming) {
        ice->playWithName(kIceStanding);
        // In a match the blast's end reports to the server, which passes the turn.
        if (BattleMge* battle = BattleMge::getSingleton(); !PVPBattle::isMatchRunning())
            battle->endCurBallte(battle->getcurBattlePlay(m_lastAttackerId));
    }
}

// While turns are left to skip the ice stays, and a call without resume uses one up. After that
// the ice melts and its end event runs finishThaw, which runs at once if there is no ice to play.
// With resume set, the unit then attacks its stored target.
void CFighter::thawNode(bool resume)
{
    m_resumeAfterThaw = resume;
    if (m_state.skipCount > 0) {
        if (!resume)
            --m_state.skipCount;
    } else if (itemEffect() == ItemEffect::Freeze) {
        unfreezeBody();
        if (KXArmatureNode* ice = armatureChild(*m_frontNode, FighterTag::Ice))
            ice->playWithName(kIceMelting);
        else
            finishThaw();
    }
}

void CFighter::finishThaw()
{
    removeIce();
    m_state = {};
    if (m_resumeAfterThaw)
        autoAttack(m_attack.targetId);
}

void CFighter::removeIce()
{
    removeChildByTag(FighterTag::Ice);
    unfreezeBody();
}

// Works once per freeze: thawNode calls it and finishThaw again through removeIce, and the second
// call must not restart the movement.
void CFighter::unfreezeBody()
{
    if (!std::exchange(m_bodyFrozen, false))
        return;
    pauseArmatureFram();
    // A stopped movement does not go on by itself, and the queue may be waiting for its end.
    playWithName(std::string(requestedMovement()).c_str());
}

void CFighter::replacement_Appearance(const char* armature)
{
    removeIce();
    removeChildByTag(FighterTag::Disguise);
    m_resumeAfterThaw = false;
    hud::addSkeleton(m_frontNode, armature, "", {.tag = FighterTag::Disguise});
    playEffectMusic("change_sheep.mp3");
}

void CFighter::removeDisguise()
{
    if (!m_frontNode->getChildByTag(FighterTag::Disguise))
        return;
    removeChildByTag(FighterTag::Disguise);
    setIsDraw(isAlive());
}

// Values below 1 change nothing. Shield and state go for every value from 1 up, the disguise for 1
// alone.
void CFighter::updatePvPbroadcast_Status(int status)
{
    if (status < kStatusRestored)
        return;
    if (status == kStatusRestored)
        removeDisguise();
    delhudun();
    m_state = {};
}

void CFighter::setHuduen(ItemEffect effect, int rounds)
{
    delhudun();
    hud::addFrameAnimation(m_frontNode, {.id = kShieldAnimation}, {.tag = FighterTag::Shield});
    m_state.effect = effect;
    m_state.rounds = rounds;
}

// Does nothing unless the effect is Shield, so it can be called ahead of any change of state.
void CFighter::delhudun()
{
    if (itemEffect() != ItemEffect::Shield)
        return;
    removeChildByTag(FighterTag::Shield);
    m_state.effect = ItemEffect::None;
    m_state.rounds = 0;
}

void CFighter::setSkillInfo_action(ItemEffect effect, int rounds, int value, int extra1, int extra2)
{
    delhudun();
    // The values follow the order of the fields in __Additional_state__, with 0 for skipCount;
    // only the text is carried over.
    m_state = {effect, rounds, 0, value, extra1, extra2, m_state.text};
    if (effect == ItemEffect::KillAimLine)
        BattleUIMge::getSingleton()->showLineAniNode();
}

void CFighter::add_Anchor(int rounds)
{
    m_anchorRounds = rounds;
    m_frontNode->removeChild(armatureChild(*m_frontNode, FighterTag::Anchor));
    if (KXArmatureNode* anchor = hud::addSkeleton(m_frontNode, "object_1028", "object_1028_01",
                                                  {.at = {-90, -30}, .tag = FighterTag::Anchor})) {
        anchor->setSelectorOnAnimationEvent(this, &CFighter::onAnchorEvent);
        // Held only when the node exists, because its end event is what releases the turn.
        holdTurn(m_anchorHolds);
    }
}

void CFighter::onAnchorEvent(Armature*, MovementEventType event, const char*)
{
    KXArmatureNode* anchor = armatureChild(*m_frontNode, FighterTag::Anchor);
    if (!anchor || !isMovementEnd(event))
        return;
    // The listener goes first, so the end of the next animation cannot release the turn again.
    anchor->setSelectorOnAnimationEvent(nullptr, nullptr);
    anchor->playWithName("object_1028_02");
    releaseTurn(m_anchorHolds);
}

void CFighter::updateAnchor()
{
    // Goes from 3 to 2 and stays at 0 once there. While the turn is held the anchor must remain,
    // or its end event could not release it.
    m_anchorRounds = std::max(m_anchorRounds, 1) - 1;
    if (m_anchorRounds == 0 && m_anchorHolds == 0)
        m_frontNode->removeChild(armatureChild(*m_frontNode, FighterTag::Anchor));
}

void CFighter::updateEx_skillInfo(const __item_info& item)
{
    if (ItemEffect{item.idType} != ItemEffect::Magnet)
        return;
    m_currentTorpedo.StateType = item.idType;
    m_currentTorpedo.StateNum = item.data1;
    m_currentTorpedo.Staterounds = item.data3;
    m_currentTorpedo.data1 = item.data4;
}

void CFighter::setCurBattleAttackSkill(int torpedoId, int icon, int mode, const char* text)
{
    if (!isMonster())
        m_skillMode = mode;
    m_currentTorpedo = {};
    // Refers into m_currentTorpedo, so the reset above has to come before the lookups fill it.
    __BombSkillInfo__& skill = m_currentTorpedo.bombSkill;
    ItemProcessor::getBombSkilldata(torpedoId, skill);
    BattleMge::getYuLeiInfo(torpedoId, m_currentTorpedo);

    // Only a kill skill brings its own looks and sounds.
    if (!m_killSkillArmed) {
        const __BombSkillInfo__& own = m_info.bombSkill;
        skill.nLookface = own.nLookface;
        skill.hurtEffect = own.hurtEffect;
        skill.hurtEffect_type = own.hurtEffect_type;
        skill.hurtEffect_index = own.hurtEffect_index;
        skill.nSound = own.nSound;
        skill.nattackSound = own.nattackSound;
        skill.Particleid = own.Particleid;
    }
    itemIconAction(icon, text);
}

void CFighter::setExpression()
{
    if (isBoss()) {
        queuePose(BossPose::First);
    } else {
        const int mood = m_attack.mood;
        queuePose(mood > 0 ? Pose::Win : Pose::Stand);
        playEffectMusic(mood > 0 ? "laugh_05.mp3" : mood < 0 ? "Double fire.mp3" : "afraid_01.mp3");
    }
    // The poses above are only queued, so this does not wait for them to play.
    BattleMge::getSingleton()->endCurBallte(this);
}

void CFighter::MissLaugh()
{
    if (isBoss() || m_info.nLookface.find("monster_003") >= 0 || itemEffect() != ItemEffect::None)
        return;
    queuePose(Pose::Stand);
    queuePose(Pose::Stand);
}
