#pragma once

#include "UI/Widgets/KXButton.h"

/// A button that fires at once when pressed, and again and again while the finger rests on it.
class AttackSkillButton : public KXButton {
public:
    static AttackSkillButton* button();

    void setSelectEventOnClicked(engine::Object* target, ClickCallback::Member member) { m_onSkill = {target, member}; }
    /// Called with the tag.
    void setLuaSelectEventOnClicked(int handler) { m_luaOnSkill.reset(handler); }

    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override;

private:
    void fireSkill();
    void stopRepeating() { unschedule(&AttackSkillButton::fireSkill); }

    ClickCallback m_onSkill;
    engine::LuaHandler m_luaOnSkill;
};
