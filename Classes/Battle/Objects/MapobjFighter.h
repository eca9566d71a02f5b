#pragma once

#include "Battle/Fighter/CFighter.h"
#include "Battle/Objects/MapRecords.h"
#include "Battle/Shot/ShotPath.h"

#include <cstdint>
#include <vector>

namespace engine {
class FiniteTimeAction;
}
namespace KXEngine {
class KXParticleSystem;
}
class Bone;
class SkillFighter;

/// Everything on a battle map that neither fights nor flies: layout objects, pickups, usable items, the profit
/// battle's boxes, blasts and other effects. The unit type tells them apart.
///
/// The factories give an autoreleased object for the caller to add to the map layer, or null.
class MapobjFighter : public CFighter {
public:
    /// Which units a blast reaches.
    enum RangeType : int { Area = 0, Line = 1 };

    MapobjFighter();
    ~MapobjFighter() override;

    static MapobjFighter* createMapobj(const __MapObjInfo__& record);
    static MapobjFighter* createMapItem(const __MapItem_Data__& record);
    /// The caller makes it a pickup or a profit box by setting its type.
    static MapobjFighter* createItemobj(const __MapGoldObjInfo__& record);
    static MapobjFighter* createUseMapItem(int row, int itemTypeId);
    static MapobjFighter* createSkillobj(const __BombSkillInfo__& skill, bool animated);
    /// Ink that outlasts `turns` of the player's turns.
    static MapobjFighter* createMoshui(const KXString& name, int turns);
    /// A charge effect that closes after `seconds` when `timed`, and otherwise at the end of its animation.
    static MapobjFighter* createGasgathering(const KXString& name, float seconds, bool timed);
    static MapobjFighter* createParticleSystemobj(const char* plist, const char* image, float seconds);
    /// A frame animation that plays for `seconds`, or once when that is 0.
    static MapobjFighter* createplistFighter(int id, int subId, engine::Point offset, float seconds, float fps);

    /// Those of that type on the running map layer that are not consumed.
    static std::vector<engine::Ref<MapobjFighter>> allOnMap(UnitType type);

    using CFighter::setPosition;
    void setPosition(const engine::Point& point) override;
    void draw() override;
    void cleanup() override;

    /// Eaten, broken or removed: it reacts to nothing any more, although it may still be on the map layer.
    bool isConsumed() const { return m_consumed; }
    const __MapObjInfo__& objectInfo() const { return m_objectInfo; }
    void setSortKeyOnMove(int key) { m_sortKeyOnMove = key; }

    // Layout objects

    /// The bone that `box` meets, if any, is the part that the next hit takes off.
    bool touchBone(const engine::Rect& box);
    /// Breaks the object, or takes the touched part off it. False when nothing broke.
    bool getBoneObj();
    void RemoveBone();
    /// Takes an object off the map and out of the occluders, without marking it as consumed.
    static void removeMapBoneObj(MapobjFighter* object);
    bool isOpenChest() const { return m_objectInfo.param3 == 1; }
    void setChest_Action();
    void Bomb_action();
    /// One turn of a rising block.
    void movebox_Update4();
    /// Breaks every map object, and takes away every usable item, that this object touches.
    void Destruction_objectsobj();

    // Flow objects

    void setflow_Action();
    void setflowController_Action();
    void watervaler_action();
    void movebox_action(float power, Facing facing, ArcSense arc);
    int getFlowResistance(const engine::Point& point) const;
    /// Seats a flow zone on the highest floating box or monster in its column, or else at home.
    void UpdateFlowPos();
    /// Makes the present position the object's home.
    void setFlowInitPos() { m_homePos = getPosition(); }
    /// Sends the object home.
    void getFlowInitPos() { setPosition(m_homePos); }
    /// A floating box takes a flow zone on, and sends the one that it carried before home.
    void setFlowPos(MapobjFighter& zone);
    /// The floating boxes of the same zone that lie lower than this one give it up.
    void updateFlowCollisionMapobj();
    /// Plays the movement that is named after the skeleton, with that suffix.
    void flow_playWithNameaction(const char* suffix);

    // Pickups and profit boxes

    const __MapGoldObjInfo__& getGoldInfo() const { return m_pickupInfo; }
    void EatupItemObj();
    /// Pulls the object to `target` and collects it there.
    void InhalationItemObj(const engine::Point& target, float seconds);
    /// Collects without sound, count or number.
    void PEatupObj();
    /// Collects every drawn pickup closer than `radius`.
    void getGoldattackobj(int radius);
    void setGlodAutoMove(float delay, float seconds, const engine::Point& target);
    /// True when the box breaks.
    bool CollisionBox(int damage);
    void CollisionBoxEnd();

    int getBoxHp() const { return m_boxHp; }
    void setBoxHp(int hp) { m_boxHp = hp; }
    int getBoxType() const { return m_boxType; }
    void setBoxType(int type) { m_boxType = type; }
    int getBoxId() const { return m_boxId; }
    void setBoxId(int id) { m_boxId = id; }
    int getBoxRoundnum() const { return m_boxRoundnum; }
    void setBoxRoundnum(int group) { m_boxRoundnum = group; }

    // Usable items

    const __USEMapItem_Data__& itemData() const { return m_itemData; }
    /// The item's move of this turn.
    void updateUseMapitem();
    void Use_MapUseItem(SkillFighter* shot);

    // Blasts

    /// Starts the blast, which from then on sees to it that the attack ends.
    void setSkillByFighter(CFighter* shooter);
    /// A line attack is not drawn, and spares its shooter.
    void setAttackRangeType(int type);
    int getAttackRangeType() const { return m_rangeType; }
    void setNoParticle(bool none) { m_noParticle = none; }
    /// What the shooter of a multi-shot gets back instead of the end of its attack.
    void setVariant(std::uint8_t variant) { m_variant = variant; }
    int getSkillHurt(const CFighter* unit) const;
    /// Removes the blast and ends its attack.
    void skillEx();
    /// Only removes it, and ends any slow motion.
    void closeskillEx();

    // Ink and other effects

    int getMapPNum() const { return m_inkTurns; }
    /// Counts one turn off; the ink is due to close once the result is negative.
    int updateMapPNum() { return --m_inkTurns; }
    void colseMoshui();
    /// A sound that loops until the charge effect closes.
    void setEffectMusic(const KXString& sound);
    void colseGasgathering();
    void setParticleSystemobj(float scale);
    void setPlistScale(float scale);
    /// Unlike a unit's, it looks for the item flash on the running scene's UI root.
    static void removeplistObj();
    /// Effects run by their animations, and need no tick.
    void updateMapobj() {}
    void updateboomPaoPao() {}

private:
    /// How a blast is drawn.
    enum class Look { None = 0, Skeleton = 1, Layered = 2 };
    struct DamagePass;

    static constexpr float kFloatingFontSize = 12;
    static constexpr int kPickupSortKey = 1000;
    static constexpr float kPickupScale = 0.8f;
    /// The bone that marks a skeleton as one that can be broken or pulled away.
    static constexpr const char* kLooseBone = "yes";
    /// An effect whose animation never reports its end is closed after this long.
    static constexpr float kLongestEffectSeconds = 10;

    static float toSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

    /// An autoreleased object, or null when its initialiser fails.
    template <class Init, class... Args> static MapobjFighter* createWith(Init init, const Args&... args)
    {
        auto* object = engine::makeAutoreleased<MapobjFighter>();
        return (object->*init)(args...) ? object : nullptr;
    }
    bool initMapobj(const __MapObjInfo__& record);
    bool initMapItem(const __MapItem_Data__& record);
    bool initItemObj(const __MapGoldObjInfo__& record);
    bool initUseMapItemObj(int row, int itemTypeId);
    bool initSkillobj(const __BombSkillInfo__& skill, bool animated);
    bool initMoshuiFighter(const KXString& name, int turns);
    bool initGasgathering(const KXString& name, float seconds, bool timed);
    bool initParticleSystemObj(const char* plist, const char* image, float seconds);
    bool initplistFighter(int id, int subId, engine::Point offset, float seconds, float fps);
    /// False without a running map layer.
    bool initOnMap(UnitType type);

    bool showSkeleton(const KXString& file, const KXString& animation);
    void playThen(const KXString& animation, void (MapobjFighter::*atEnd)());
    void queueMoveBy(float seconds, const engine::Point& offset);
    void hideBody();
    void pinSortKey(int key);
    static void floatText(const char* key, float fontSize = kFloatingFontSize,
                          engine::FiniteTimeAction* then = nullptr);
    void announceAndLeave(const char* key);
    /// An object that has been used goes when its text has risen.
    void endUseMapItemNode() { leaveLayer(); }

    bool getboneOk();
    void openBoxEnd();
    void movebox_actionUpdate3();
    void movebox_Update3();
    /// A rising block has reached the top.
    void movebox_Update5() { leaveLayer(); }

    static MapobjFighter* getMapobj_objectsobj(int typeId);
    void closflowplayEnd();
    void closplayEnd();
    void closwatervalerEnd();
    void movebox_actionUpdate();
    void reseatFlowZones();
    bool isFlowCollisionMapobj(int typeId);
    void setBoxobj(MapobjFighter* box);
    void delBoxobj(MapobjFighter* box);

    void showSparkle(int animationId, int tag);
    /// Hides a sparkle that has played.
    void removeGoldObj(KXAnimation* sparkle);
    void playPickupSound();
    void removeInhalationItemObj();
    void removeElementObj() { EatupItemObj(); }
    void EatupObjCall();
    void setGlodShow();
    void endGlodAutoMove();

    void mapUseItemUpdate();
    void queueRise();
    void mapUseItemmoveCall2();
    void mapUseItemmoveCall3();
    void mapUseItemmoveDownCall();
    void showItemUsed(const char* name);

    CFighter* shooter() const;
    void queueLayeredLook();
    void playBlastSound();
    void onFrameCall();
    /// Deals the blast's damage, or pulls, or lays its mine or ink; only once.
    void callonFrameCall();
    /// Without a skeleton there is no frame event: the blast pulls or hurts as it starts, and lays no mine or ink.
    void strikeAtOnce();
    /// True when the battle is over, and the blast then goes unseen.
    bool leaveIfBattleOver();
    /// The end of a skeleton blast, and of any other.
    void EndskillEx() { skillEx(); }
    void playEnd() { skillEx(); }
    void skill_Hurtattackobj();
    void reach(CFighter& element, DamagePass& pass);
    void hurt(CFighter& unit, DamagePass& pass);
    void heidongAttackobj();
    void addBrayMapobj(const engine::Point& point);
    void addMuoshuiMapobj(const engine::Point& point);
    void passMineStateTo(MapobjFighter& heir) const;
    void setBomb_action();
    void onBomFCall();
    void onBombFrameCall();
    /// For a bomb's blast whose skeleton never sends its frame event.
    void removeBoomBuf() { leaveLayer(); }

    void settleInk();
    void updateParticle(float elapsed);

    KXString m_armatureName;
    bool m_consumed = false;
    /// Applied after every move, when not 0.
    int m_sortKeyOnMove = 0;
    /// Applied before every draw, when above 0.
    int m_pinnedSortKey = 0;

    __MapObjInfo__ m_objectInfo;
    engine::Point m_homePos;
    engine::Ref<Bone> m_hitBone;
    bool m_valveReady = true;
    std::vector<engine::Ref<MapobjFighter>> m_attachedBoxes;
    /// The flow zone that a floating box carries.
    engine::Ref<MapobjFighter> m_partner;

    __MapGoldObjInfo__ m_pickupInfo;
    int m_boxHp = 0;
    int m_boxType = 0;
    int m_boxId = 0;
    int m_boxRoundnum = 0;

    __USEMapItem_Data__ m_itemData;
    bool m_movesEachTurn = false;

    __BombSkillInfo__ m_blastSkill;
    int m_shooterId = 0;
    int m_rangeType = Area;
    std::uint8_t m_variant = 0;
    Look m_look = Look::None;
    bool m_animated = false;
    bool m_noParticle = false;
    bool m_blastDone = false;
    /// A burn or anchor that this blast has started ends the turn in its place.
    bool m_turnHeld = false;

    int m_inkTurns = 0;
    unsigned m_loopSoundId = 0;
    engine::Ref<KXParticleSystem> m_particle;
    float m_particleSecondsLeft = 0;
};
