/*
 * Turns a user's act on a widget into an event for the server. Each click or selection handler
 * names the widget that holds the commands and the widget to report; the commands then run between
 * the opening and the sending of one event, so what they read from widgets goes out with it. Apart
 * from that, an edit that begins input raises the running scene, and a scheduled check lowers it
 * again if no end is reported.
 */
#include "ScriptSupport/ScriptEventListener.h"

#include "App/Support/UiScale.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"
#include "ScriptSupport/LayoutContent.h"
#include "ScriptSupport/ScriptDataParser.h"
#include "ScriptSupport/ScriptRequest.h"
#include "ScriptSupport/UIEditorParser.h"
#include "Social/InfoRequests.h"
#include "UI/Controls/KXRadioGroup.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Widgets/KXButton.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kLiftSeconds = 0.3f;

} // namespace

void ScriptEventListener::onButtonClicked(KXButton* button)
{
    runCommands(button, button);
}

void ScriptEventListener::onCheckBoxClicked(KXCheckBox* box)
{
    runCommands(box, box);
}

void ScriptEventListener::onListBoxItemSelected(KXListBox* list, KXNode* item, unsigned)
{
    // The commands are the item's, but the event names the list.
    runCommands(item, list);
}

void ScriptEventListener::onRadioGroupItemSelected(KXRadioGroup* group, unsigned)
{
    runCommands(group, group);
}

void ScriptEventListener::runCommands(KXNode* owner, KXNode* reported)
{
    // A copy: the commands may replace themselves, or remove their widget.
    const std::string commands(owner->getScriptContent());
    // A widget whose commands are already running is skipped, so commands that set off their own
    // widget again cannot recurse.
    if (commands.empty() || std::ranges::find(m_running, owner) != m_running.end())
        return;
    const Ref<KXNode> keepOwnerAlive(owner);
    const Ref<KXNode> keepReportedAlive(reported);

    ScriptRequest* request = ScriptRequest::getSingleton();
    m_running.push_back(owner);
    // The event must be open before the tag list is set and until the commands end, as values
    // given outside one are dropped.
    request->beginEvent();
    request->setTagList(UIEditorParser::getSingleton()->getIDList(reported).getData());
    ScriptDataParser::getSingleton()->parseData(commands.c_str());
    request->commitEvent();
    m_running.pop_back();
}

void ScriptEventListener::onEditBeginInput(KXEdit* edit)
{
    const std::optional<EditContent> content = edit->scriptRecord<EditContent>();
    if (!content || !content->listened || !director().runningScene())
        return;
    m_liftingEdit = edit;
    m_liftedScene = director().runningScene();
    moveScene(content->lift);
    schedule(&ScriptEventListener::watchLiftingEdit);
}

void ScriptEventListener::onEditEndInput(KXEdit* edit)
{
    if (edit == m_liftingEdit.get())
        lowerScene();
}

/// An edit whose window closes under the keyboard reports no end.
void ScriptEventListener::watchLiftingEdit()
{
    if (!m_liftingEdit->isRunning())
        lowerScene();
}

void ScriptEventListener::lowerScene()
{
    unschedule(&ScriptEventListener::watchLiftingEdit);
    // This still needs the scene, so the references are released after it.
    moveScene(0);
    m_liftedScene.reset();
    m_liftingEdit.reset();
}

void ScriptEventListener::moveScene(int designHeight)
{
    // Moves add up, so one that is still under way would leave the scene out of place.
    m_liftedScene->stopAction(m_move);
    // The height is in design units, and 0 puts the scene back.
    m_move = act::moveTo(kLiftSeconds, setPoint({0, designHeight}));
    m_liftedScene->runAction(m_move);
}

void ScriptEventListener::onParserBtnClick(KXButton* button)
{
    if (button->getTag() == kOwnTitles) {
        lua::callGlobal("showPlayerTitleWnd");
    } else if (button->getTag() == kTitleDetails) {
        if (const std::optional<std::int32_t> titleId = button->scriptRecord<std::int32_t>())
            gTitleMsg(*titleId);
    }
}
