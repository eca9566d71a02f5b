#pragma once

#include "Engine/Core/Ref.h"
#include "KX/KXSortObject.h"

#include <algorithm>
#include <vector>

namespace KXEngine {

/// Holds KXSortObjects, each once. Their keys may change at any time.
template <class T> class KXSortArray {
public:
    /// Calls `visit` with each object, by ascending key, and in the order of adding among equals. The objects are kept
    /// alive meanwhile, so the array may change while it is walked.
    template <class Visit> void forEach(Visit visit) const
    {
        // The list is borrowed, so that a walk allocates nothing unless it is nested in another.
        std::vector<Place> places = std::move(m_spareList);
        for (const engine::Ref<T>& object : m_objects)
            places.push_back({{object->getSortKey(), places.size()}, object});
        std::ranges::sort(places, {}, &Place::rank);
        for (const Place& place : places)
            visit(place.object.get());
        places.clear();
        m_spareList = std::move(places);
    }

    /// A snapshot in the same order.
    std::vector<engine::Ref<T>> getVector() const
    {
        std::vector<engine::Ref<T>> sorted;
        forEach([&](T* object) { sorted.emplace_back(object); });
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
    struct Place {
        std::pair<int, std::size_t> rank;
        engine::Ref<T> object;
    };

    std::vector<engine::Ref<T>> m_objects;
    mutable std::vector<Place> m_spareList;
};

} // namespace KXEngine
