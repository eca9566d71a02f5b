#pragma once

#include "Armature/Playback/MovementEvent.h"
#include "Armature/Role/KXRole.h"
#include "KX/KXString.h"

namespace KXEngine {

/// A map character whose body is a skeleton, loaded in the background. Movement, mirroring, scale, rotation, opacity
/// and a stop may be asked for at any time: they are applied when the skeleton arrives.
///
/// The skeleton is advanced both by itself and by the role, so it plays at twice the rate of its frames. Boxes and
/// collision queries are in the space of the map layer, where y points up.
class KXArmatureRole : public KXRole {
public:
    KXArmatureRole();
    /// Unloads the skeleton's file.
    ~KXArmatureRole() override;

    /// Drops the present skeleton and asks for another. False when there is no such file.
    bool initWithJsonFile(const char* name);
    /// Null until loaded.
    Armature* getArmature() const { return m_armature; }
    const std::string& armatureName() const { return m_armatureName; }

    /// Without a request, the first movement is played, and its end is not reported.
    void playWithName(const char* name);
    const std::string& requestedMovement() const { return m_movementName; }
    int getCurrentFrameIndex() const;
    /// Freezes the skeleton in its pose.
    void setStopArmatureFram();
    /// Undoes the freeze; the skeleton moves again with the next playWithName().
    void pauseArmatureFram();
    /// Called for every frame event, whatever its name.
    void set_FrameEvent(engine::Object* target, RoleCallback::Member member) { m_onFrameEvent = {target, member}; }

    using KXRole::setPosition;
    void setPosition(const engine::Point& position) override;
    void TransMirror(bool mirrored);
    /// Clockwise. It takes the place of the mirroring; a value of 0 or less is not kept for a later skeleton.
    void setRotation(float degrees);
    void setArmatureRoleScale(float scale);
    /// Only stores the scale for a later skeleton.
    void setCurSale(float scale) { m_scale = scale; }
    float getCurSale() const { return m_scale; }
    void setArmatureOpacity(int opacity);
    int getArmatureOpacity() const { return m_opacity; }
    bool getIsAutoColse() const { return m_autoClose; }
    void setIsAutoColse(bool autoClose) { m_autoClose = autoClose; }

    /// Until the skeleton is loaded, a square of 100 around the position, in map coordinates.
    engine::Rect boundingBox() const;
    /// The first bone with a collision polygon whose box meets the rectangle or holds the point, as of the last frame.
    Bone* getCurCollisionBone(const engine::Rect& rect) const;
    Bone* getCurCollisionBone(const engine::Point& point) const;
    /// Whether the name of any bone occurs in the text.
    bool JudgingBoneOf(const KXString& text) const;

    void startup() override;
    virtual void update(float dt);
    void draw() override;

private:
    void armatureDataLoaded(float progress);
    void dressArmature();
    void placeArmature(const engine::Point& position);
    void dropArmature();
    void animationEventCallback(Armature* armature, MovementEventType type, const char* movementName);
    void frameEventCallback(Bone* bone, const char* eventName, int originFrame, int currentFrame);

    engine::Ref<Armature> m_armature;
    std::string m_armatureName;
    std::string m_movementName;
    RoleCallback m_onFrameEvent;
    float m_scale = 1;
    float m_rotation = 0;
    int m_opacity = 255;
    bool m_armatureMirrored = false;
    bool m_stopped = false;
    bool m_autoClose = false;
};

} // namespace KXEngine
