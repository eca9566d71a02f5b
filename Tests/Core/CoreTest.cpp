/*
 * Sets up a running game scene for tests and offers the helpers they share. The constructor opens
 * the script API and defines the script functions that tests need before it starts the scene and
 * runs one frame. After that, tests feed in messages, and read the result from noted script calls
 * or from the texts on screen.
 */
#include "Core/CoreTest.h"

#include "Data/TableParser.h"
#include "ScriptApi/ScriptExport.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"
#include "World/GameScene.h"

namespace {

// Adds a node's own text before that of its children, depth first and without separators, so a
// search can match across two neighbouring labels.
void collectText(const engine::Node& node, std::string& text)
{
    if (const auto* label = dynamic_cast<const KXLabel*>(&node))
        text += label->getText();
    else if (const auto* box = dynamic_cast<const KXTextBox*>(&node))
        text += box->getText();
    for (const engine::Node* child : node.children())
        collectText(*child, text);
}

} // namespace

CoreTest::CoreTest()
{
    writeFile("common/zh-cn.ini", ""); // every text is its own key
    tolua_scriptexport_open(engine::lua::state());
    runLua("function choose_no() end function loginInterfaceStartCloud() end");
    CMapMgr::getSingleton()->init();
    engine::director().runScene(CMapMgr::getSingleton()->getGameScene());
    step();
}

void CoreTest::watch(std::initializer_list<const char*> functions)
{
    // For "task_init" this runs `task_init = recorder('task_init')`, which replaces an earlier
    // definition, such as the constructor's empty functions.
    for (const std::string name : functions)
        runLua(name + " = recorder('" + name + "')");
}

void CoreTest::writeTable(const std::string& name, const std::string& rows)
{
    writeFile("common/table/" + name + ".txt", rows);
    // The old instance goes first, so that a new one reads the rows just written.
    TableParser::purgeSingleton();
    TableParser::getSingleton()->initData();
}

void CoreTest::logIn()
{
    deliver(MessageId::PlayerInfo, kPlayerId, "Nemo", 9, 120, 5000, 30, 7, 2, 4, 1);
}

bool CoreTest::isBusy()
{
    return KXActivityIndicator::getSingleton()->isShowing();
}

std::string CoreTest::shownText()
{
    std::string text;
    collectText(*engine::director().runningScene(), text);
    return text;
}

// `columns` counts the key too: numberedRow(7, 3) gives "7|1|2" and a line break.
std::string numberedRow(int key, int columns)
{
    std::string row = std::to_string(key);
    for (int column = 1; column < columns; ++column)
        row += '|' + std::to_string(column);
    return row + '\n';
}
