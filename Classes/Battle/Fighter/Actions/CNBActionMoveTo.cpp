/*
 * Moves a unit in a straight line by adding a share of the way at each update, timed by the clock
 * or by the frames of its animation. Setting out fixes the way from the unit's current position,
 * and both the start and a redirection go through it.
 */
#include "Battle/Fighter/Actions/CNBActionMoveTo.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "KX/KXMainScene.h"

using namespace engine;

Ref<CNBActionMoveTo> CNBActionMoveTo::create(float seconds, Point point)
{
    const auto move = makeRef<CNBActionMoveTo>();
    move->initWithDuration(seconds, point);
    return move;
}

void CNBActionMoveTo::initWithDuration(float seconds, Point point)
{
    CNBActionInterval::initWithDuration(seconds);
    m_point = point;
    m_followsFrames = false;
}

void CNBActionMoveTo::initWithDefault(Point point)
{
    initWithDuration(0, point);
    // Has to come after initWithDuration(), which clears it.
    m_followsFrames = true;
}

void CNBActionMoveTo::reset(float seconds, Point point)
{
    // Without a target there is no position to measure the new way from.
    if (!getTarget() || isDone())
        return;
    CNBActionInterval::initWithDuration(seconds);
    m_point = point;
    setOut();
}

void CNBActionMoveTo::startWithTarget(CFighter* unit)
{
    CNBActionInterval::startWithTarget(unit);
    setOut();
}

void CNBActionMoveTo::setOut()
{
    m_way = wayTo(m_point, getTarget()->getPosition());
    m_covered = {};
}

void CNBActionMoveTo::update(float fraction)
{
    CFighter* unit = getTarget();
    if (!unit)
        return;
    if (m_followsFrames) {
        // The frame on show counts as covered: index 1 of 4 frames gives half the way.
        const int frames = unit->getRoleFramesCount();
        fraction = frames > 0 ? static_cast<float>(unit->getRoleFrameIndex() + 1) / static_cast<float>(frames) : 1;
    }

    // Only this update's share is added, so that whatever else moves the unit meanwhile is not undone.
    const Point covered = m_way * fraction;
    // On a way of 100, going from 0.25 to 0.5 adds 25. The share counts as covered even when an
    // object blocks the step, so lost ground is not made up later.
    const Point next = unit->getPosition() + (covered - std::exchange(m_covered, covered));

    // The unit stays in front of the terrain, and the zero duration makes a timed move done when
    // next asked.
    if (unit->getMainScene() && unit->getMainScene()->isPassMaskPos(next))
        CNBActionInterval::initWithDuration(0);
    else if (!unit->isCombatant() || !BattleMge::getSingleton()->getCollisionBoneMapobj(unit->boundingBox()))
        unit->setPosition(next);
}

bool CNBActionMoveTo::isDone()
{
    if (!m_followsFrames)
        return CNBActionInterval::isDone();
    if (!getTarget() || !getTarget()->isPlayAnimationCompleted())
        return false;
    // Adds what is left of the way; asking again adds nothing more, as that share is then covered.
    update(1);
    return true;
}
