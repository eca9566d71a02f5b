/*
 * Reads widget commands into one list from two forms: a counted binary stream and a separated
 * text.
 */
#include "ScriptSupport/ScriptCommand.h"

std::vector<__ScriptData__> readScriptCommands(KXByteStream& stream)
{
    std::vector<__ScriptData__> commands;
    for (int count = stream.readByte(); count > 0; --count) {
        // Braces evaluate left to right, which keeps the reads in stream order.
        __ScriptData__ command{stream.readString(), ScriptWidgetType{stream.readByte()}, stream.readByte(),
                               stream.readString()};
        if (stream.hasFailed())
            break;
        commands.push_back(std::move(command));
    }
    return commands;
}

std::vector<__ScriptData__> parseScriptCommands(const KXString& text)
{
    std::vector<__ScriptData__> commands;
    for (const auto& [index, record] : text.split("|")) {
        if (record.isEmpty())
            continue;
        // "x,a-b,5,0,Hi" becomes method 0 of type 5 on path a-b, with argument Hi.
        KXString::Pieces fields = record.split(",");
        commands.push_back({fields[1], ScriptWidgetType{fields[2].toInt()}, fields[3].toInt(), fields[4]});
    }
    return commands;
}
