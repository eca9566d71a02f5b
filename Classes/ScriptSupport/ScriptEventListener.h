#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Singleton.h"
#include "UI/Controls/KXCheckBox.h"
#include "UI/Core/Delegates.h"

/// Listens to the widgets of layouts. When the user acts on one that the server has given commands, it runs them and
/// sends the outcome as an event.
class ScriptEventListener : public engine::Object,
                            public engine::Singleton<ScriptEventListener>,
                            public KXDragNodeDelegate,
                            public KXEditDelegate,
                            public KXRadioGroupDelegate,
                            public KXListBoxDelegate {
public:
    void onButtonClicked(KXButton* button);
    void onCheckBoxClicked(KXCheckBox* box);
    void onListBoxItemSelected(KXListBox* list, KXNode* item, unsigned index) override;
    void onRadioGroupItemSelected(KXRadioGroup* group, unsigned index) override;

    /// These lift the scene above the keyboard and put it back.
    void onEditBeginInput(KXEdit* edit) override;
    void onEditEndInput(KXEdit* edit) override;

    /// For the buttons in a row of markup: tag 0 opens the player's titles, and tag 1 asks for the title whose id is
    /// the button's script content.
    void onParserBtnClick(KXButton* button);

private:
    void runCommands(KXNode* owner, KXNode* reported);
    void liftScene(const KXEdit& edit, bool up);

    /// The widgets whose commands are running.
    std::vector<KXNode*> m_running;
    engine::Ref<engine::Action> m_lift;
};
