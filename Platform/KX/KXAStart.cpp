#include "KX/KXAStart.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <queue>

namespace KXEngine {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
/// The search gives up after that many cells, so a delegate without borders cannot make it run for ever.
constexpr std::size_t kMaxVisits = 1 << 18;
/// Keeps costs within an int.
constexpr int kMaxCoordinate = 1 << 24;

struct Cell {
    int x, y;

    auto operator<=>(const Cell&) const = default;
};

constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

struct Visit {
    int cost;
    Cell previous;
};

struct Candidate {
    int estimate;
    int remaining;
    Cell cell;

    auto operator<=>(const Candidate&) const = default;
};

/// The cost of the way from one cell to another when nothing is in between.
int distance(Cell from, Cell to)
{
    const int dx = std::abs(from.x - to.x);
    const int dy = std::abs(from.y - to.y);
    return kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy);
}

bool isInRange(Cell cell)
{
    return std::max(cell.x, cell.y) < kMaxCoordinate && std::min(cell.x, cell.y) > -kMaxCoordinate;
}

std::vector<KXAStart::PathNode> tracePath(const std::map<Cell, Visit>& visits, Cell start, Cell target)
{
    std::vector<KXAStart::PathNode> path{{target.x, target.y}};
    for (Cell cell = target; cell != start;) {
        cell = visits.at(cell).previous;
        path.push_back({cell.x, cell.y});
    }
    std::ranges::reverse(path);
    for (std::size_t i = 1; i < path.size(); ++i)
        path[i - 1].next = &path[i];
    return path;
}

} // namespace

const KXAStart::PathNode* KXAStart::findPath(int targetX, int targetY, int currentX, int currentY)
{
    const Cell start{currentX, currentY};
    const Cell target{targetX, targetY};
    if (!isInRange(start) || !isInRange(target) || !isOpen(targetX, targetY))
        return nullptr;

    std::map<Cell, Visit> visits{{start, {0, start}}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> candidates;
    candidates.push({distance(start, target), distance(start, target), start});

    while (!candidates.empty() && visits.size() < kMaxVisits) {
        const auto [estimate, remaining, cell] = candidates.top();
        candidates.pop();
        if (cell == target) {
            m_path = tracePath(visits, start, target);
            return m_path.data();
        }
        if (estimate - remaining > visits.at(cell).cost)
            continue; // reached more cheaply since

        for (const Cell step : kSteps) {
            const Cell next{cell.x + step.x, cell.y + step.y};
            const int cost = estimate - remaining + distance(cell, next);
            const auto known = visits.find(next);
            if (known != visits.end() && known->second.cost <= cost)
                continue;
            const bool isDiagonal = step.x != 0 && step.y != 0;
            if (!isOpen(next.x, next.y) || (isDiagonal && !(isOpen(next.x, cell.y) && isOpen(cell.x, next.y))))
                continue;
            visits[next] = {cost, cell};
            candidates.push({cost + distance(next, target), distance(next, target), next});
        }
    }
    return nullptr;
}

bool KXAStart::isOpen(int x, int y)
{
    const bool isWithinRows = m_rows <= 0 || (y >= 0 && y < m_rows);
    return m_delegate && isWithinRows && m_delegate->isValidOfCell(this, x, y);
}

} // namespace KXEngine
