#pragma once

#include "KX/KXByteStream.h"

#include <vector>

/// The kinds of widget that the server's commands tell apart.
enum class ScriptWidgetType : int {
    Window = 0,
    Button = 2,
    Edit = 3,
    Image = 4,
    Label = 5,
    ListBox = 6,
    PageScrollBox = 10,
    TableBox = 11,
    TextBox = 13,
    AnimationNode = 14,
    RoleNode = 15,
    RadioGroup = 16,
    CheckBox = 17,
    /// Has only the methods common to all widgets.
    SendInfo = 18,
};

/// One command of the server for one widget.
struct __ScriptData__ {
    /// Tags from the UI root down, joined by "-".
    KXString nodePath;
    ScriptWidgetType widgetType = ScriptWidgetType::Window;
    int method = 0;
    KXString argument;
};

/// A count and that many commands. One that is cut short is dropped.
std::vector<__ScriptData__> readScriptCommands(KXByteStream& stream);
/// The form that widgets keep: "any,path,type,method,argument", joined by "|".
std::vector<__ScriptData__> parseScriptCommands(const KXString& text);
