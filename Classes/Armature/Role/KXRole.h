#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Node.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXAStart.h"
#include "KX/KXAnimation.h"
#include "KX/KXSceneElement.h"

#include <array>
#include <deque>
#include <optional>

namespace KXEngine {

/// A character on a tile map, in map coordinates (y down). It shows either one main frame animation, with wings and
/// prestige behind it, or a group of layered ones that follow its own clock. It walks from cell to cell.
class KXRole : public KXSceneElement, public KXAStartDelegate {
public:
    using RoleCallback = engine::Callback<KXRole*>;

    /// One animation of the layer group, with the ids that it was made from.
    struct DisplayLayer {
        int id = 0;
        unsigned group = 0;
        unsigned index = 0;
        engine::Ref<KXAnimation> animation;
    };

    struct AniGroupPos {
        int key = 0;
        int x = 0;
        int y = 0;
    };

    static constexpr std::size_t kEquipmentSlots = 30;
    static constexpr float kDefaultDisplayFps = 24;

    KXRole();
    ~KXRole() override;
    static KXRole* role() { return engine::makeAutoreleased<KXRole>(); }
    static KXRole* roleWithAnimation(KXAnimation* animation);
    /// An autoreleased role that shares the title node, the equipment and the layers, with a copy of the main
    /// animation.
    KXRole* copyWithZone(void* zone = nullptr);

    /// The first call starts the group's clock, at the default frame rate.
    void startup() override;
    void cleanup() override;

    using KXSceneElement::setPosition;
    void setPosition(const engine::Point& position) override;

    // Drawing

    void draw() override;
    /// `size`, in pixels, is that of the area whose top left corner the position refers to.
    void drawEx(const engine::Size& size);

    /// Holds names and titles above the role.
    engine::Node* getTitleNode() const { return m_titleNode; }
    /// Of the first layer, or of the main animation.
    const engine::Rect& getSourceFrameRect() const { return m_sourceFrameRect; }
    engine::Rect getSourceFrameRectInPixels() const;
    /// Of the layer group.
    bool getTransMirror() const { return m_mirrored; }
    void setTransMirror(bool mirrored) { m_mirrored = mirrored; }
    engine::Color getColor() const { return m_color; }
    void setColor(engine::Color color) { m_color = color; }

    /// Called whenever the main animation or a layer is replaced.
    void setSelectorOnAnimationChange(engine::Object* target, RoleCallback::Member member);

    // The main animation

    KXAnimation* getAnimation() const { return m_animation; }
    void setAnimation(KXAnimation* animation);
    /// Starts it again at the role's position.
    void resetAnimation();
    KXAnimation* getWingsAnimation() const { return m_wings; }
    void setWingsAnimation(KXAnimation* animation) { replaceAccessory(m_wings, animation); }
    KXAnimation* getPrestigeAnimation() const { return m_prestige; }
    void setPrestigeAnimation(KXAnimation* animation) { replaceAccessory(m_prestige, animation); }

    /// A hook for roles that wear something; a plain one does not.
    virtual void setEquipment(unsigned char /*slot*/, int /*equipmentId*/) {}
    void clearEquipments();
    /// The textures are shared whatever the flag says.
    void copyEquipmentFromTheRole(const KXRole* other, bool retain = true);

    // The layer group

    bool getDisplayUseAnimationGroup() const { return m_usesGroup; }
    /// Also restarts the clock.
    void setDisplayUseAnimationGroup(bool on);
    /// Replaces a layer, or only removes it when there is no such animation. One layer at a time may have an offset.
    void setAnimationForDisplay(int layer, unsigned group, unsigned index, EnumFrameAnchor anchor,
                                engine::Point offset = {});
    KXAnimation* getAnimationWithLayerId(int layer) const;
    void removeAnimationWithLayerId(int layer);
    void clearAnimationGroup();
    /// In drawing order, which is that of adding.
    const std::vector<DisplayLayer>& displayLayers() const { return m_layers; }
    void setCurFrameIndex(unsigned frame);

    float getDisplayFps() const { return m_displayFps; }
    void setDisplayFps(float fps) { m_displayFps = fps; }
    /// Of the first layer; 0 unless the group is shown.
    unsigned getFramesCount() const;
    unsigned displayFrame() const { return m_displayFrame; }
    /// Whether the clock has run through all frames once.
    bool isDisplayCycleOver() const;
    void restartDisplayClock() { m_displayElapsed = 0; }

    /// Called every frame while the group is shown.
    void setSelectorOnDisplayBegin(engine::Object* target, RoleCallback::Member member);
    /// For the group, called every frame once its first cycle is over. For a skeleton, called once when the movement
    /// ends, and then forgotten.
    void setSelectorOnDisplayEnd(engine::Object* target, RoleCallback::Member member);
    /// Called once when the movement of a skeleton ends.
    void setSelectorActionOnDisplayEnd(engine::Object* target, RoleCallback::Member member);
    engine::Object* getTargetOnDisplayBegin() const { return m_onDisplayBegin.target(); }
    engine::Object* getTargetOnDisplayEnd() const { return m_onDisplayEnd.target(); }
    RoleCallback::Member getSelectorOnDisplayBegin() const { return m_onDisplayBegin.member(); }
    RoleCallback::Member getSelectorOnDisplayEnd() const { return m_onDisplayEnd.member(); }

    /// Queues a position, in place of an earlier one with the same key.
    void setCurAniGroupPos(const AniGroupPos& entry);
    const std::vector<AniGroupPos>& queuedGroupPositions() const { return m_groupPositions; }

    // Walking

    /// Walks there, or to a free cell short of it. Nothing happens when there is no way.
    void moveToPosition(const engine::Point& point);
    virtual void stopMove();
    bool getIsWalk() const { return m_walking; }
    void setIsWalk(bool walking) { m_walking = walking; }
    /// The length of a step in design units; there are 30 steps a second.
    void setMoveInterval(int length);
    int getMoveInterval() const;
    /// The handler gets the role's tag, and 0 when a walk starts or 1 when it ends.
    void luaSetSelectorOnMove(int handler) { m_luaOnMove.reset(handler); }

    bool isValidOfCell(KXAStart* finder, int x, int y) override;
    /// Hooks: before each step, and at both ends of a walk.
    virtual void willSetPosition(const engine::Point& /*position*/) {}
    virtual void beginMove() {}
    virtual void endMove() {}

protected:
    /// Calls and forgets the two listeners that wait for the end of a movement.
    void reportMovementEnd();

    /// The frame that the body reached last, not wrapped.
    unsigned m_lastFrame = 0;

private:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    void replaceAccessory(engine::Ref<KXAnimation>& slot, KXAnimation* animation);
    void placeMainAnimation(const engine::Point& position);
    void placeLayers(const engine::Point& position);
    void updateGroupFrameRect();
    void updateAniGroup(float dt);
    void drawGroup(const engine::Size& size);
    void drawMainAnimation(const engine::Size& size);
    void drawTitle(float aboveFeet, float aboveNodeBottom);

    bool hasCells() const;
    Cell cellAt(engine::Point position) const;
    engine::Point centreOf(Cell cell) const;
    bool isPosInCell(engine::Point position, Cell cell) const { return cellAt(position) == cell; }
    bool isValidOfPos(engine::Point position);
    std::optional<Cell> getNearValidCell(Cell from, Cell to);
    bool findPath(Cell from, Cell to);
    void updatePos();
    engine::Point nextAim();
    void nearToPos(engine::Point aim);
    void stepTo(engine::Point position);
    void moveEnded();

    engine::Ref<KXAnimation> m_animation;
    engine::Ref<KXAnimation> m_wings;
    engine::Ref<KXAnimation> m_prestige;
    std::array<engine::Ref<engine::Texture>, kEquipmentSlots> m_equipment;
    engine::Rect m_sourceFrameRect;
    bool m_mirrored = false;
    engine::Color m_color = engine::Color::white();
    engine::Ref<engine::Node> m_titleNode;
    /// Taken from the first frame drawn, so that the title does not bob with the animation.
    int m_titleHeight = 0;
    RoleCallback m_onAnimationChange;

    bool m_usesGroup = false;
    std::vector<DisplayLayer> m_layers;
    int m_offsetLayer = 0;
    engine::Point m_layerOffset;
    std::vector<AniGroupPos> m_groupPositions;
    float m_displayFps = kDefaultDisplayFps;
    float m_displayElapsed = 0;
    unsigned m_displayFrame = 0;
    RoleCallback m_onDisplayBegin;
    RoleCallback m_onDisplayEnd;
    RoleCallback m_onActionDisplayEnd;

    KXAStart m_finder;
    /// The cells still to pass, beginning with the one that the role heads for.
    std::deque<Cell> m_path;
    engine::Point m_destination;
    int m_step = 0;
    bool m_walking = false;
    engine::LuaHandler m_luaOnMove;
};

} // namespace KXEngine
