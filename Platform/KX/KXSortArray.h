#pragma once

#include "Engine/Core/Ref.h"
#include "KX/KXSortObject.h"

#include <algorithm>
#include <vector>

namespace KXEngine {

/// Holds KXSortObjects, each once. Their keys may change at any time.
template <class T> class KXSortArray {
public:
    /// By ascending key, and in the order of adding among equals. It is a snapshot that keeps its objects alive, so
    /// the array may change while it is walked.
    std::vector<engine::Ref<T>> getVector() const
    {
        std::vector<engine::Ref<T>> sorted = m_objects;
        std::ranges::stable_sort(sorted, {}, [](const engine::Ref<T>& object) { return object->getSortKey(); });
        return sorted;
    }

    std::size_t count() const { return m_objects.size(); }
    bool contains(const T* object) const
    {
        return std::ranges::find(m_objects, object, &engine::Ref<T>::get) != m_objects.end();
    }

    void add(T* object)
    {
        if (object && !contains(object))
            m_objects.emplace_back(object);
    }
    void remove(const T* object)
    {
        std::erase_if(m_objects, [object](const engine::Ref<T>& held) { return held.get() == object; });
    }

private:
    std::vector<engine::Ref<T>> m_objects;
};

} // namespace KXEngine
