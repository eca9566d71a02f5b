/*
 * Walks the role over the map's cells. moveToPosition() chooses a free target cell, has the finder
 * fill m_path and schedules updatePos(), which on each tick either ends the walk or takes one step
 * towards the next aim. A new target during a walk only replaces m_path and m_destination, which
 * the running ticks then follow. hasCells() has to succeed before the cell conversions are used,
 * as they go to the main scene without asking whether there is one.
 */
#include "Armature/Role/KXRole.h"

#include "Engine/Scene/Director.h"
#include "KX/KXDetectLog.h"
#include "KX/KXMainScene.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kStepInterval = 1.0f / 30;

enum class WalkEvent { Started, Ended };

/// Design units are two points each, unless the content scale has doubled everything already.
int pointsPerUnit()
{
    return director().contentScale() == 1 ? 2 : 1;
}

template <class T> int signOf(T value)
{
    return (value > 0) - (value < 0);
}

/// Everything beyond the map counts as the one row or column next to it.
int cellIndex(float coordinate, float cellLength, int cellCount)
{
    const float index = coordinate / cellLength;
    // Limited before the cast, since a float outside the range of int must not be converted. With
    // 20 columns of 64, x = 700 gives 10 and x = 5000 gives 20.
    return index > -1 ? static_cast<int>(std::min(index, static_cast<float>(cellCount))) : -1;
}

} // namespace

void KXRole::setMoveInterval(int length)
{
    // Half the int range leaves room for the doubling. At a content scale of 1, a length of 5 is
    // stored as 10.
    m_step = std::clamp(length, INT_MIN / 2, INT_MAX / 2) * pointsPerUnit();
}

int KXRole::getMoveInterval() const
{
    return m_step / pointsPerUnit();
}

bool KXRole::hasCells() const
{
    constexpr float kSmallestCell = 1e-6f;
    const Size cell = getMainScene() ? getMainScene()->getCellSize() : Size();
    return cell.width > kSmallestCell && cell.height > kSmallestCell;
}

KXRole::Cell KXRole::cellAt(Point position) const
{
    const KXTileMap& map = *getMainScene()->getMap();
    return {cellIndex(position.x, map.getTileSize().width, map.getColumns()),
            cellIndex(position.y, map.getTileSize().height, map.getRows())};
}

Point KXRole::centreOf(Cell cell) const
{
    const Size size = getMainScene()->getCellSize();
    return Point(cell.x * size.width, cell.y * size.height) + size.center();
}

bool KXRole::isValidOfCell(KXAStart*, int x, int y)
{
    // Without a main scene every cell is blocked.
    return getMainScene() && !getMainScene()->isPassMaskCell(x, y);
}

bool KXRole::isValidOfPos(Point position)
{
    const KXDetectLogObject trace;
    const Cell cell = cellAt(position);
    return isValidOfCell(&m_finder, cell.x, cell.y);
}

std::optional<KXRole::Cell> KXRole::getNearValidCell(Cell from, Cell to)
{
    const KXDetectLogObject trace;
    // Along the column to the row of `to`, then along that row. `to` itself counts only as the end of the column.
    for (Cell cell = from; cell != to;) {
        // From (5, 2) to (3, 4) this tries (5, 3), (5, 4) and (4, 4), and gives up on reaching (3,
        // 4).
        const bool inColumn = cell.y != to.y;
        if (inColumn)
            cell.y += signOf(to.y - cell.y);
        else
            cell.x += signOf(to.x - cell.x);
        if ((inColumn || cell != to) && isValidOfCell(&m_finder, cell.x, cell.y))
            return cell;
    }
    return std::nullopt;
}

bool KXRole::findPath(Cell from, Cell to)
{
    m_finder.setDelegate(this);
    m_finder.setMapHeight(getMainScene()->getMap()->getRows());
    const KXAStart::PathNode* node = m_finder.findPath(to.x, to.y, from.x, from.y);
    if (!node)
        return false;
    // Emptied only once a way is known, so that a failed search leaves a present walk as it was.
    // The front must be the cell to enter next.
    m_path.clear();
    for (; node; node = node->next)
        m_path.push_back({node->x, node->y});
    return true;
}

void KXRole::moveToPosition(const Point& point)
{
    if (!hasCells())
        return;
    const Cell current = cellAt(getPosition());
    const bool isFree = isValidOfPos(point);
    const std::optional<Cell> target = isFree ? cellAt(point) : getNearValidCell(cellAt(point), current);
    if (!target || !findPath(current, *target))
        return;
    m_destination = isFree ? point : centreOf(*target);

    const Ref<KXRole> keepAlive(this);
    m_luaOnMove.call(getTag(), WalkEvent::Started);
    // A walk under way keeps its schedule and does not call beginMove() again, though the handler
    // has heard of another start.
    if (m_walking || m_path.empty()) // under way already, or stopped by the handler
        return;
    beginMove();
    m_walking = true;
    schedule(&KXRole::updatePos, kStepInterval);
    // The first step is taken now, not one interval later.
    updatePos();
}

void KXRole::updatePos()
{
    const KXDetectLogObject trace;
    if (getPosition() == m_destination || m_path.empty() || !hasCells())
        moveEnded();
    else
        nearToPos(nextAim());
}

Point KXRole::nextAim()
{
    if (m_path.size() == 1)
        return m_destination;
    // At least two cells are left here, so the path does not run empty.
    if (isPosInCell(getPosition(), m_path.front()))
        m_path.pop_front();

    // Going along a row or a column, the role keeps to its own line instead of swerving to the middle.
    const Cell here = cellAt(getPosition());
    const Cell next = m_path.front();
    Point aim = centreOf(next);
    if (here.x == next.x)
        aim.x = getPosition().x;
    else if (here.y == next.y)
        aim.y = getPosition().y;
    return aim;
}

void KXRole::nearToPos(Point aim)
{
    const KXDetectLogObject trace;
    const Point here = getPosition();
    // Landing exactly on the aim is what lets updatePos() find the role at its destination. This
    // last short step is not checked for a blocked cell.
    if ((aim - here).length() < m_step)
        return stepTo(aim);

    const Point way(signOf(aim.x - here.x), signOf(aim.y - here.y));
    // Keeps a diagonal step about as long as a straight one: a step of 10 becomes 7 along each
    // axis, 9.9 in all.
    const float diagonalStep = std::trunc(m_step / std::sqrt(2.0f));
    const Point diagonal = way.x != 0 && way.y != 0 ? way * diagonalStep : Point();

    std::optional<Point> best;
    // Of the moves that end in a free cell, the one that ends nearest to the aim wins, and the
    // earlier one on a tie. This lets the role slide along an obstacle. When all are blocked it
    // stays, and the next tick tries again.
    for (const Point move : {diagonal, Point(way.x * m_step, 0), Point(0, way.y * m_step)}) {
        const Point candidate = here + move;
        const bool isNearer = !best || (aim - candidate).length() < (aim - *best).length();
        if (move != Point() && isNearer && isValidOfPos(candidate))
            best = candidate;
    }
    if (best)
        stepTo(*best);
}

void KXRole::stepTo(Point position)
{
    // Comes before the move, so that an override can still read the old position.
    willSetPosition(position);
    setPosition(position);
}

void KXRole::stopMove()
{
    m_finder.clearNodes();
    // The empty path also tells moveToPosition() that its start handler has stopped the walk.
    m_path.clear();
    moveEnded();
}

void KXRole::moveEnded()
{
    const Ref<KXRole> keepAlive(this);
    // The walk is fully closed before the hook and the handler run, because either may start a new
    // one, which a later unschedule would cancel.
    unschedule(&KXRole::updatePos);
    m_walking = false;
    endMove();
    m_luaOnMove.call(getTag(), WalkEvent::Ended);
}

} // namespace KXEngine
