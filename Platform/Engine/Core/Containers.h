#pragma once

#include "Engine/Core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

/// Counted containers, for what scripts and property lists hold. Native code uses standard containers of Ref.
namespace engine {

class Text : public Object {
public:
    explicit Text(std::string value) : m_value(std::move(value)) {}
    const std::string& value() const { return m_value; }

private:
    std::string m_value;
};

class Array : public Object {
public:
    /// An autoreleased snapshot of any range of pointers or Refs.
    template <class Range> static Array* of(const Range& objects)
    {
        auto* array = makeAutoreleased<Array>();
        for (const auto& object : objects)
            array->add(object);
        return array;
    }

    void add(Object* object) { m_objects.emplace_back(object); }
    unsigned count() const { return static_cast<unsigned>(m_objects.size()); }
    /// Null when out of range.
    Object* at(unsigned index) const { return index < count() ? m_objects[index].get() : nullptr; }

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    std::vector<Ref<Object>> m_objects;
};

/// Keeps its entries in insertion order. Lookups give null, "" or the fallback for a missing key or another type.
class Dictionary : public Object {
public:
    using Entry = std::pair<std::string, Ref<Object>>;

    void set(std::string_view key, Object* value);
    void remove(std::string_view key);
    void clear() { m_entries.clear(); }
    unsigned count() const { return static_cast<unsigned>(m_entries.size()); }

    Object* find(std::string_view key) const;
    Dictionary* dictionary(std::string_view key) const { return dynamic_cast<Dictionary*>(find(key)); }
    Array* array(std::string_view key) const { return dynamic_cast<Array*>(find(key)); }
    const std::string& text(std::string_view key) const;
    float number(std::string_view key, float fallback = 0) const;
    int integer(std::string_view key, int fallback = 0) const;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace engine
