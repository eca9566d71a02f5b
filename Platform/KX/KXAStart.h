#pragma once

#include "KX/KXEngine.h"

#include <vector>

namespace KXEngine {

class KXAStart;

class KXAStartDelegate {
public:
    /// Whether a path may lead through the cell.
    virtual bool isValidOfCell(KXAStart* finder, int x, int y) = 0;

protected:
    ~KXAStartDelegate() = default;
};

/// Finds a shortest path over the cells that its delegate allows, in eight directions and without cutting corners.
class KXAStart {
public:
    struct PathNode {
        int x = 0;
        int y = 0;
        const PathNode* next = nullptr;
    };

    KXAStart() = default;
    KXAStart(const KXAStart&) = delete;

    void setDelegate(KXAStartDelegate* delegate) { m_delegate = delegate; }
    /// Keeps the search to that many rows; 0 leaves it to the delegate.
    void setMapHeight(int rows) { m_rows = rows; }

    /// The cells from the current one, which need not be valid, to the target, both included. They are good until the
    /// next path is found or the nodes are cleared. Null when there is no path; the last path then stays valid.
    const PathNode* findPath(int targetX, int targetY, int currentX, int currentY);
    void clearNodes() { m_path.clear(); }

private:
    bool isOpen(int x, int y);

    KXAStartDelegate* m_delegate = nullptr;
    int m_rows = 0;
    std::vector<PathNode> m_path;
};

} // namespace KXEngine
