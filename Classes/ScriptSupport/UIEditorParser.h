#pragma once

#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"
#include "UI/Core/KXNode.h"

/// Loads layouts, and finds widgets by their path: the tags from a root down, joined by "-".
class UIEditorParser : public engine::Singleton<UIEditorParser> {
public:
    /// The autoreleased root widget of "ui/<package>/<id>.ui". Null for id 0, for a missing or damaged file, and for a
    /// layout that is asked for by one of its own parts.
    KXNode* getUIWithFile(int package, int id);
    KXNode* getUIWithFile(int id) { return getUIWithFile(id, id); }
    /// A file below the root of downloaded packages. Its parts are those of package 0.
    KXNode* getUIWithFile(const char* name);

    /// From the running scene's UI root.
    KXNode* getNodeByID(const char* path) const;
    KXNode* getNodeByID(const char* path, KXNode* root) const;
    /// The path from the running scene's UI root, or from the top for a node outside it. A scroll box's inner
    /// container appears in it as -1.
    KXString getIDList(const KXNode* node) const;

private:
    KXNode* load(const KXString& path, int package);

    /// The files being built, outermost first.
    std::vector<KXString> m_loading;
};
