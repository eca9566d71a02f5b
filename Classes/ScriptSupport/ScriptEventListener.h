#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Scene/Scene.h"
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
    /// The tags of the image buttons in a row of markup.
    enum MarkupButton : int { kOwnTitles = 0, kTitleDetails = 1 };

    void onButtonClicked(KXButton* button);
    void onCheckBoxClicked(KXCheckBox* box);
    void onListBoxItemSelected(KXListBox* list, KXNode* item, unsigned index) override;
    void onRadioGroupItemSelected(KXRadioGroup* group, unsigned index) override;

    /// These lift the scene above the keyboard and put it back.
    void onEditBeginInput(KXEdit* edit) override;
    void onEditEndInput(KXEdit* edit) override;

    /// kOwnTitles opens the player's titles, and kTitleDetails asks for the title whose id is the button's script
    /// content.
    void onParserBtnClick(KXButton* button);

private:
    void runCommands(KXNode* owner, KXNode* reported);
    void moveScene(int designHeight);
    void lowerScene();
    void watchLiftingEdit();

    /// The widgets whose commands are running.
    std::vector<KXNode*> m_running;
    /// The edit for which the scene is up.
    engine::Ref<KXNode> m_liftingEdit;
    engine::Ref<engine::Scene> m_liftedScene;
    engine::Ref<engine::Action> m_move;
};
