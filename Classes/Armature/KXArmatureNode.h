#pragma once

#include "Armature/Playback/MovementEvent.h"
#include "Engine/Script/LuaHandler.h"
#include "UI/Core/KXNode.h"

namespace KXEngine {

/// A widget that plays one skeleton, centred in its content. The skeleton is loaded in the background; what is asked
/// for meanwhile is applied when it arrives.
///
/// Events are passed on only for the movement given to playWithName(), and never again once the node has left the
/// scene.
class KXArmatureNode : public KXNode {
public:
    KXArmatureNode();
    /// Unloads the skeleton's file.
    ~KXArmatureNode() override;

    /// Null, and false, when there is no such file.
    static KXArmatureNode* createWithJsonFile(const char* name);
    bool initWithJsonFile(const char* name);
    /// Null until loaded.
    Armature* getArmature() const { return m_armature; }
    const std::string& armatureName() const { return m_armatureName; }

    void playWithName(const char* name);
    void playWithIndex(int index);
    void TransMirror(bool mirrored);

    /// Whether the node removes itself when its movement, or one loop of it, has ended.
    void setAutoremoveOnComplete(bool autoremove);
    bool getAutoremoveOnComplete() const { return m_autoremove; }
    void setSelectorOnAnimationEvent(engine::Object* target, MovementEventCallback::Member member);
    /// The handler gets the node's tag, the type of the event and the name of the movement.
    void luaSetSelectorOnAnimationEvent(int handler) { m_luaOnMovementEvent.reset(handler); }

    /// Centres the skeleton in the size that the node had until now.
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;

private:
    void scarmatureDataLoaded(float progress);
    void animationEventCallback(Armature* armature, MovementEventType type, const char* movementName);

    engine::Ref<Armature> m_armature;
    std::string m_armatureName;
    std::string m_movementName;
    int m_movementIndex = -1;
    bool m_mirrored = false;
    bool m_autoremove = false;
    MovementEventCallback m_onMovementEvent;
    engine::LuaHandler m_luaOnMovementEvent;
};

} // namespace KXEngine
