#include "UI/Core/KXBaseScene.h"

#include "Engine/Scene/Director.h"

#include <climits>

namespace KXEngine {

KXBaseScene::~KXBaseScene()
{
    // A running animation may keep the stack alive for longer than its scene.
    if (m_navigation)
        m_navigation->unbindScene();
}

KXBaseScene* KXBaseScene::scene()
{
    return makeWidget<KXBaseScene>();
}

KXBaseScene* KXBaseScene::getRunningScene()
{
    return dynamic_cast<KXBaseScene*>(engine::director().runningScene());
}

bool KXBaseScene::init()
{
    if (m_uiNode || !Scene::init())
        return false;
    m_uiNode = KXNode::node();
    addChild(m_uiNode, INT_MAX);
    m_navigation = engine::makeRef<KXNavigationController>(this);
    return true;
}

} // namespace KXEngine
