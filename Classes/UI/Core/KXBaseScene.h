#pragma once

#include "Engine/Scene/Scene.h"
#include "UI/Core/KXNavigationController.h"
#include "UI/Core/KXNode.h"

namespace KXEngine {

/// A screen of the game: a root for widgets, drawn above everything else, and a stack of windows.
class KXBaseScene : public engine::Scene {
public:
    ~KXBaseScene() override;

    static KXBaseScene* scene();
    /// Null while no scene runs.
    static KXBaseScene* getRunningScene();

    bool init() override;

    KXNode* getUINode() const { return m_uiNode; }
    KXNavigationController* getNavigationController() const { return m_navigation; }

private:
    engine::Ref<KXNode> m_uiNode;
    engine::Ref<KXNavigationController> m_navigation;
};

} // namespace KXEngine
