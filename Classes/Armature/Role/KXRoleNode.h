#pragma once

#include "UI/Core/KXNode.h"

namespace KXEngine {

class KXRole;

extern const KXRuntimeClass classKXRoleNode;

/// Shows a map character among the widgets. Its size is always that of the role's main animation.
class KXRoleNode : public KXNode {
public:
    KXRoleNode();
    ~KXRoleNode() override;
    static KXRoleNode* node() { return nodeWithRole(nullptr); }
    static KXRoleNode* nodeWithRole(KXRole* role);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXRoleNode; }

    KXRole* getRole() const { return m_role; }
    /// Cleans up the former role and starts the new one.
    void setRole(KXRole* role);

    void setContentSize(const engine::Size&) override {}
    void draw() override;

private:
    void dropRole();
    void onAnimationChange(KXRole* role);

    engine::Ref<KXRole> m_role;
};

} // namespace KXEngine
