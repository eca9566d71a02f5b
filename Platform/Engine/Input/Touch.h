#pragma once

#include "Engine/Core/Geometry.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int finger = 0;
    /// In design points from the top left, y down.
    Point viewLocation;
    /// In world space, y up.
    Point location;
};

/// The touches of one event. A delegate eats them by clearing the set.
class TouchSet {
public:
    explicit TouchSet(std::vector<Touch> touches) : m_touches(std::move(touches)), m_count(m_touches.size()) {}

    /// Null when the set is empty. The touch stays readable after clear().
    const Touch* any() const { return empty() ? nullptr : &m_touches.front(); }
    const Touch& operator[](std::size_t index) const { return m_touches[index]; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    void clear() { m_count = 0; }

private:
    std::vector<Touch> m_touches;
    std::size_t m_count;
};

} // namespace engine
