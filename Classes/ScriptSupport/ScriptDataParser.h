#pragma once

#include "Engine/Core/Singleton.h"
#include "ScriptSupport/ScriptCommand.h"
#include "UI/Core/KXNode.h"

/// Runs the server's commands on widgets (docs/formats.md). A command is skipped when its path finds nothing, or finds
/// a widget of another kind than it names.
class ScriptDataParser : public engine::Singleton<ScriptDataParser> {
public:
    void parseData(KXByteStream& stream) { run(readScriptCommands(stream)); }
    void parseData(const char* text) { run(parseScriptCommands(text)); }
    void processMethod(KXNode* node, ScriptWidgetType type, int method, const KXString& argument);

private:
    void run(const std::vector<__ScriptData__>& commands);
};
