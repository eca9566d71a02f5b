/*
 * Builds a unit from its battle record, keeps it placed on the map, draws it and takes it off
 * again. The body is the KXArmatureRole base, while bars and effects live on two parentless nodes
 * that setPosition(), startup(), cleanup() and draw() have to carry along by hand. Placing needs
 * the main scene, so initInfo() sets that before the position. Removal goes from removeSkill()
 * through a one-second timer to removeFighter() and leaveLayer().
 */
#include "Battle/Fighter/CFighter.h"

#include "Battle/BattleRules.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "UI/Widgets/KXDragNode.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <utility>

using namespace engine;

namespace {

/// It has no parent, since the unit draws it; so it is entered by hand, or its actions would never run.
KXNode* makeDecorationNode()
{
    KXDragNode* node = KXDragNode::node();
    node->undoCleanupIfNotBeAdded();
    node->setContentSize({100, 100});
    node->onEnter();
    return node;
}

// Exits the node just when it is running, as both cleanup() and the destructor may call this for
// the same node.
void shutDown(Node& node)
{
    if (node.isRunning())
        node.onExit();
    node.cleanup();
}

} // namespace

CFighter::CFighter() : m_frontNode(makeDecorationNode()), m_backNode(makeDecorationNode()) {}

CFighter::~CFighter()
{
    shutDown(*m_frontNode);
    shutDown(*m_backNode);
}

CFighter* CFighter::create(const __battleFighterInfo__& info, bool isArmature)
{
    auto* unit = makeAutoreleased<CFighter>();
    unit->initInfo(info, isArmature);
    return unit;
}

void CFighter::initInfo(const __battleFighterInfo__& info, bool isArmature)
{
    copyInfoData(info);
    setId(static_cast<int>(info.idRole));
    setMainScene(getRunningMainScene());
    setIsArmature(isArmature);
    setDirection(static_cast<Facing>(info.ucDir));
    initWithJsonFile(info.nLookface.getData());
    setPlayArmatureAction(Pose::Stand);
    updatePosData();
    setSp(0);
}

void CFighter::copyInfoData(const __battleFighterInfo__& info)
{
    m_info = info;
    const auto distance = static_cast<float>(info.attackDistance);
    // For a distance of 200 the x offsets are 80, 60, 120 and 200; the first point does not scale
    // with the distance.
    setBZoffsetPos({{{80, -30}, {0.3f * distance, 0}, {0.6f * distance, 0}, {distance, 0}}});
}

void CFighter::setAtk_Def(int attack, int defence, int weight)
{
    m_info.nAtk = attack;
    m_info.nDef = defence;
    m_info.myuAtk = weight;
}

void CFighter::updatePosData()
{
    if (const ZRMainScene* layer = getRunningMainScene()) {
        const Size cell = layer->getCellSize();
        setPosition(Point(m_info.usPosX * cell.width, m_info.usPosY * cell.height));
    }
}

void CFighter::initZoomPos()
{
    const ZRMainScene* layer = getRunningMainScene();
    const float scale = layer ? layer->getScale() : 1;
    const Point at = getPosition();
    m_zoom.position = at;
    // At scale 0.5 the point (300, 500) becomes (150, 510): x shrinks with the scale, while y
    // grows by a 25th of the lost share. At scale 1 nothing changes.
    m_zoom.scaledPosition = {at.x * scale, at.y + at.y * (1 - scale) / 25};
}

void CFighter::removeSkill()
{
    setIsDraw(false);
    scheduleOnce(&CFighter::removeFighter, 1);
}

void CFighter::removeFighter()
{
    // A direct call may come before the timer of removeSkill(), which must not fire afterwards.
    unschedule(&CFighter::removeFighter);
    if (!getMainScene())
        return;
    // Leaving the battle and the layer may drop the last references, yet members are still used
    // below.
    const Ref<CFighter> keepAlive(this);
    BattleMge* battle = BattleMge::getSingleton();
    battle->remove_Battleobj(this);
    releaseTurn(m_burn.holds);
    releaseTurn(m_anchorHolds);

    // The attack that killed this unit ends its own turn. This end is for a unit that died in its own, and lets a
    // death between turns decide the battle.
    if (!m_killedByTorpedo && !PVPBattle::isMatchRunning())
        battle->endCurBallte(this);
    leaveLayer();
}

void CFighter::NovicebattleattackCallEnd()
{
    Novicebattle::getSingleton()->endNovicebattle();
    leaveLayer();
}

void CFighter::leaveLayer()
{
    stopAction();
    if (getMainScene())
        getMainScene()->removeElement(this);
}

void CFighter::startup()
{
    if (!isStarted())
        StartAction();
    for (KXNode* node : {m_backNode.get(), m_frontNode.get()}) {
        // The constructor has entered these nodes already; they need it here after cleanup() has
        // exited them.
        if (!node->isRunning())
            node->onEnter();
    }
    KXArmatureRole::startup();
}

void CFighter::cleanup()
{
    shutDown(*m_frontNode);
    shutDown(*m_backNode);
    KXArmatureRole::cleanup();
}

void CFighter::draw()
{
    raiseNameAboveBody();
    const bool drawsNodes = m_isDraw || m_isDrawNode;
    if (drawsNodes)
        m_backNode->visit();
    // The sheep effect hides the body alone; the nodes and the particles are still drawn.
    if (m_isDraw && itemEffect() != ItemEffect::Sheep)
        KXArmatureRole::draw();
    if (m_isDraw && m_particleNode)
        m_particleNode->visit();
    if (drawsNodes)
        m_frontNode->visit();
}

void CFighter::raiseNameAboveBody()
{
    // The name is placed before the armature has loaded, when the body's height is not known yet.
    Node* name = m_nameRaised ? nullptr : m_frontNode->getChildByTag(FighterTag::Name);
    if (!name)
        return;
    const float top = boundingBox().size.height / 2;
    // A body 80 high has its top at 40, so a name at 30 goes to 45. A name already at or above the
    // top stays, and the check runs again at the next draw.
    if (name->getPositionY() < top) {
        name->setPosition(0, top + 5);
        m_nameRaised = true;
    }
}

void CFighter::setPosition(const Point& point)
{
    // Taken out before the early return, so that a camera point serves one placing and never
    // lingers for a later one.
    const Point camera = std::exchange(m_cameraPoint, std::nullopt).value_or(point);
    if (!getMainScene())
        return;
    if (m_isMapCenter)
        CMapMgr::getSingleton()->centerOn(camera);
    KXArmatureRole::setPosition(point);
    m_frontNode->setPosition(toLayerSpace(point));
    m_backNode->setPosition(toLayerSpace(point));
}

void CFighter::placeWithCamera(const Point& point, Point camera)
{
    // Every kind of unit passes through our setPosition, which takes it.
    m_cameraPoint = camera;
    setPosition(point);
}

Point CFighter::toLayerSpace(Point mapPoint) const
{
    // Flips y: on a map 1000 high, 300 becomes 700.
    return {mapPoint.x, getMainScene()->getMapSize().height - mapPoint.y};
}

void CFighter::setDirection(Facing facing)
{
    m_facing = facing;
    const bool mirrored = facing != Facing::Right;
    if (getAnimation()) {
        getAnimation()->setTransMirror(mirrored);
    } else if (getDisplayUseAnimationGroup()) {
        setTransMirror(mirrored);
    } else {
        TransMirror(mirrored);
        if (Node* hint = isPlayer() ? m_frontNode->getChildByTag(FighterTag::AimHint) : nullptr)
            hint->setRotation(-90 * facingSign(facing));
    }
}

void CFighter::autoSetDirection(const std::vector<Point>& points)
{
    const Point* nearest = nullptr;
    int least = 0;
    for (const Point& point : points) {
        const int distance = wholeDistance(getPosition(), point);
        // A `least` of 0 means that no usable distance is known yet, so distances 0, 90 and 40
        // select the first point, then the second, then the third. A later point at distance 0
        // cannot replace a real one.
        if (least == 0 || (distance > 0 && distance < least)) {
            nearest = &point;
            least = distance;
        }
    }
    if (nearest)
        setDirection(facingTowards(getPosition(), *nearest));
}

const char* CFighter::getPlayActionIdToStr(int pose) const
{
    // Ranks above Boss get no name; setPlayArmatureAction() then starts nothing but still stores
    // the pose.
    return m_info.FighterType <= FighterRank::Boss ? poseName(pose, isBoss()) : nullptr;
}

void CFighter::setPlayArmatureAction(int pose, bool remember)
{
    if (pose == m_rememberedPose)
        return;
    if (const char* name = getPlayActionIdToStr(pose))
        playWithName(name);
    TransMirror(m_facing == Facing::Left);
    // Storing None lets the next call start its pose, even the one remembered before.
    m_rememberedPose = remember ? pose : Pose::None;
}

int CFighter::getRoleFrameIndex() const
{
    if (getDisplayUseAnimationGroup())
        return static_cast<int>(displayFrame());
    return getAnimation() ? static_cast<int>(getAnimation()->getCurFrameIndex()) : 0;
}

int CFighter::getRoleFramesCount() const
{
    if (getDisplayUseAnimationGroup())
        return static_cast<int>(getFramesCount());
    return getAnimation() ? static_cast<int>(getAnimation()->getFramesCount()) : 0;
}

bool CFighter::isPlayAnimationCompleted() const
{
    if (getDisplayUseAnimationGroup())
        return isDisplayCycleOver();
    // With no animation at all the answer is true, so a caller waiting for the end is not held up.
    return !getAnimation() || !getAnimation()->isPlaying();
}

// Front children are drawn over the body; those of addBackChild() lie behind it and need
// removeBackChildByTag().
void CFighter::addChild(Node* node)
{
    m_frontNode->addChild(node);
}

void CFighter::removeChildByTag(int tag)
{
    m_frontNode->removeChildByTag(tag);
}

void CFighter::addBackChild(Node* node)
{
    m_backNode->addChild(node);
}

void CFighter::removeBackChildByTag(int tag)
{
    m_backNode->removeChildByTag(tag);
}

void CFighter::setParticleNode(Node* node)
{
    m_particleNode = node;
}
