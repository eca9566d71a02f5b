/*
 * Fires a skill on touch down and then every 0.7 seconds by a timer, until the touch moves, ends
 * or is cancelled, or the button is disabled or leaves the scene.
 */
#include "UI/Controls/AttackSkillButton.h"

using namespace engine;

namespace {

constexpr float kRepeatSeconds = 0.7f;

} // namespace

AttackSkillButton* AttackSkillButton::button()
{
    auto* button = makeAutoreleased<AttackSkillButton>();
    button->setTouchEnabled(true);
    button->setTouchForce(true);
    return button;
}

void AttackSkillButton::fireSkill()
{
    // A handler may remove the button; without this reference the second callback could be read
    // from a destroyed object.
    const Ref<AttackSkillButton> keepAlive(this);
    m_luaOnSkill.call(getTag());
    m_onSkill(this);
}

void AttackSkillButton::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!touch || !isShown() || isClippedAway(*touch))
        return;
    const bool pressedNow = !isPressed() && isInTouchRect(*touch);
    applyTouchForce(touches);
    if (!pressedNow)
        return;
    beginPress();
    // Scheduled before the first shot, so that a handler which disables the button stops the timer
    // too. Held for 1.5 seconds, the button fires at about 0, 0.7 and 1.4.
    schedule(&AttackSkillButton::fireSkill, kRepeatSeconds);
    fireSkill();
}

void AttackSkillButton::touchesMoved(TouchSet& touches)
{
    stopRepeating();
    KXButton::touchesMoved(touches);
}

void AttackSkillButton::touchesEnded(TouchSet& touches)
{
    stopRepeating();
    KXButton::touchesEnded(touches);
}

void AttackSkillButton::touchesCancelled(TouchSet& touches)
{
    stopRepeating();
    KXButton::touchesCancelled(touches);
}

void AttackSkillButton::setTouchEnabled(bool enabled)
{
    if (!enabled)
        stopRepeating();
    KXButton::setTouchEnabled(enabled);
}

void AttackSkillButton::onExit()
{
    stopRepeating();
    KXButton::onExit();
}
