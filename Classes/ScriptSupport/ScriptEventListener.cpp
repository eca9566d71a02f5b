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

enum MarkupButtonTag : int { kOwnTitles = 0, kTitleDetails = 1 };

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
    if (commands.empty() || std::ranges::find(m_running, owner) != m_running.end())
        return;
    const Ref<KXNode> keepOwnerAlive(owner);
    const Ref<KXNode> keepReportedAlive(reported);

    ScriptRequest* request = ScriptRequest::getSingleton();
    m_running.push_back(owner);
    request->beginEvent();
    request->setTagList(UIEditorParser::getSingleton()->getIDList(reported).getData());
    ScriptDataParser::getSingleton()->parseData(commands.c_str());
    request->commitEvent();
    m_running.pop_back();
}

void ScriptEventListener::onEditBeginInput(KXEdit* edit)
{
    liftScene(*edit, true);
}

void ScriptEventListener::onEditEndInput(KXEdit* edit)
{
    liftScene(*edit, false);
}

void ScriptEventListener::liftScene(const KXEdit& edit, bool up)
{
    const std::optional<EditContent> content = edit.scriptRecord<EditContent>();
    Scene* scene = director().runningScene();
    if (!content || !content->listened || !scene)
        return;
    // Moves add up, so one that is still under way would leave the scene out of place.
    if (m_lift)
        scene->stopAction(m_lift);
    m_lift = act::moveTo(kLiftSeconds, setPoint({0, up ? content->lift : 0}));
    scene->runAction(m_lift);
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
