/*
 * Forwards static calls from scripts to the one UIEditorParser and keeps no state itself. Layouts
 * are loaded by name, by id, or by package and id; nodes are then found by an id path, which
 * getUiIdlist gives for a node.
 */
#pragma once

#include "ScriptSupport/UIEditorParser.h"

namespace KXEngine {

/// The layout loader, as scripts know it.
class KXFunction : public engine::Object {
public:
    static KXNode* getUiByName(const char* name) { return parser().getUIWithFile(name); }
    static KXNode* getUiById(int id) { return parser().getUIWithFile(id); }
    static KXNode* getUiByZipAndId(int package, int id) { return parser().getUIWithFile(package, id); }
    static KXNode* getUiNodeByIdlistAndParent(const char* path, KXNode* parent)
    {
        return parser().getNodeByID(path, parent);
    }
    static KXNode* getUiNodeByIdlist(const char* path) { return parser().getNodeByID(path); }
    static KXString getUiIdlist(KXNode* node) { return parser().getIDList(node); }

private:
    static UIEditorParser& parser() { return *UIEditorParser::getSingleton(); }
};

} // namespace KXEngine
