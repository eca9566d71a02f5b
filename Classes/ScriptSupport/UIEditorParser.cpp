/*
 * Turns layout names into widget trees, and converts between widgets and tag paths. Both file
 * lookups end in load, which hands a stream to a fresh UICreater. Containers in that layout call
 * back into getUIWithFile, so m_loading works as a stack of the files in progress.
 */
#include "ScriptSupport/UIEditorParser.h"

#include "App/Support/Resources.h"
#include "KX/KXFile.h"
#include "KX/KXPath.h"
#include "ScriptSupport/UICreater.h"
#include "UI/Windows/WindowStack.h"

#include <algorithm>

KXNode* UIEditorParser::getUIWithFile(int package, int id)
{
    if (id == 0)
        return nullptr;
    const KXString name = KXString("ui/") + package + "/" + id + ".ui";
    const KXString* path = resolveResource(name.getData());
    return path ? load(*path, package) : nullptr;
}

KXNode* UIEditorParser::getUIWithFile(const char* name)
{
    const KXString path = KXPath::getSingleton()->getDownloadPath() + name;
    return name && KXFile::isFileExists(path) ? load(path, 0) : nullptr;
}

KXNode* UIEditorParser::load(const KXString& path, int package)
{
    // If layout 5 holds 6 and 6 holds 5, the inner 5 stops here instead of recursing.
    if (std::ranges::find(m_loading, path) != m_loading.end())
        return nullptr;
    KXInputStream stream(path);
    m_loading.push_back(path);
    KXNode* root = UICreater().createUI(stream, package);
    m_loading.pop_back();
    return root;
}

KXNode* UIEditorParser::getNodeByID(const char* path) const
{
    return getNodeByID(path, runningUIRoot());
}

KXNode* UIEditorParser::getNodeByID(const char* path, KXNode* root) const
{
    KXNode* node = path ? root : nullptr;
    for (const auto& [depth, tag] : KXString(path).split("-"))
        node = node ? node->getChildByTag(tag.toInt()) : nullptr;
    return node;
}

// Tags are gathered from the node upward, so each goes in front: 17 inside 15 inside 4 gives
// "4-15-17".
KXString UIEditorParser::getIDList(const KXNode* node) const
{
    const engine::Node* root = runningUIRoot();
    KXString path;
    for (const engine::Node* step = node; step && step != root; step = step->getParent())
        path = path.isEmpty() ? KXString(step->getTag()) : KXString(step->getTag()) + "-" + path;
    return path;
}
