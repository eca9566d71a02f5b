/*
 * Stages a kill skill: a charge-up with zoom and sound, and a banner that holds back the action
 * queue. sotpSkillAnrAction starts the charge, and a timer on m_frontNode leads to
 * statSkillAnrAction, which undoes it. The banner runs in two animations, whose end events lead
 * from jujiEffectEnd2 to jujiEffectEnd, where the queue starts again.
 */
#include "Battle/Fighter/CFighter.h"

#include "App/Support/Audio.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Novice/Novicebattle.h"
#include "Battle/Objects/MapobjFighter.h"
#include "KX/KXMainScene.h"
#include "World/CMapMgr.h"

using namespace engine;

namespace {

constexpr const char* kChargeSound = "xuli_01.mp3";
constexpr int kChargeAnimation = 205101;
constexpr float kChargeSeconds = 2.4f;

} // namespace

void CFighter::sotpSkillAnrAction()
{
    CMapMgr::getSingleton()->setBackImgColos(0, 255);
    Novicebattle::getSingleton()->jueji2ShowNode();
    CMapMgr::getSingleton()->setGameScreenScale2(CMapMgr::Zoom::In);
    hud::addFrameAnimation(m_frontNode, {.id = kChargeAnimation},
                           {.at = {0, -10}, .tag = FighterTag::KillSkillCharge, .scale = 3.5f});
    hud::run(m_frontNode, {act::delay(kChargeSeconds), act::call([this] { statSkillAnrAction(); })});
    // An earlier charge sound must stop before its id is overwritten, as it could not be stopped
    // afterwards.
    stopChargeSound();
    m_chargeSoundId = playEffectMusic(kChargeSound);
}

void CFighter::statSkillAnrAction()
{
    CMapMgr::getSingleton()->setBackImgColos(0, 0);
    removeChildByTag(FighterTag::KillSkillCharge);
    stopChargeSound();
    CMapMgr::getSingleton()->setGameScreenScale2(CMapMgr::Zoom::Out);
}

void CFighter::stopChargeSound()
{
    // An id of 0 means that no sound is playing, and clearing it here makes a second stop do
    // nothing.
    if (m_chargeSoundId != 0)
        stopEffect(std::exchange(m_chargeSoundId, 0));
}

void CFighter::showKillSkillBanner()
{
    // The flag is cleared even when no torpedo is chosen, so one arming gives at most one banner.
    if (!std::exchange(m_killSkillArmed, false) || !hasChosenTorpedo())
        return;
    const __BombSkillInfo__& skill = m_currentTorpedo.bombSkill;
    // The queue waits for the banner, whose end starts it again.
    if (BattleUIMge::getSingleton()->EskillEffect(skill.bannerName, skill.secondBannerName, this))
        stopAction();
    queueDelay(0.1f);
}

void CFighter::jujiEffectEnd2(Armature*, MovementEventType event, const char*)
{
    if (!isMovementEnd(event))
        return;
    hud::removeChildren(hud::gameRoot(), {BattleTag::SkillBannerIntro});
    auto* banner = hud::findAs<KXArmatureNode>(hud::gameRoot(), {BattleTag::SkillBanner});
    // Without a banner there is no second end event to wait for, so the queue must start here or
    // it would stay stopped.
    if (!banner)
        return StartAction();
    banner->setVisible(true);
    banner->setSelectorOnAnimationEvent(this, &CFighter::jujiEffectEnd);
    banner->playWithName((m_currentTorpedo.bombSkill.bannerName + "_01").getData());
}

void CFighter::jujiEffectEnd(Armature*, MovementEventType event, const char*)
{
    if (!isMovementEnd(event))
        return;
    StartAction();
    hud::removeChildren(hud::gameRoot(), {BattleTag::SkillBanner});
}

void CFighter::showSPxuliBuf()
{
    MapobjFighter* gas = getMainScene() ? MapobjFighter::createGasgathering("object_1007", 2, false) : nullptr;
    if (!gas)
        return;
    gas->setPosition(getPosition());
    gas->setEffectMusic(kChargeSound);
    getMainScene()->addElement(gas, kEffectSortKey);
}
