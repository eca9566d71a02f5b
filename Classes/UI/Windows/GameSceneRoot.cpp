/*
 * Gives the UI root that the map manager singleton holds.
 */
#include "UI/Windows/WindowStack.h"

#include "World/CMapMgr.h"

KXNode* gameSceneUIRoot()
{
    return CMapMgr::getSingleton()->getUIRoot();
}
