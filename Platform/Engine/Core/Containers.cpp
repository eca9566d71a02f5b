/*
 * Linear search over a flat list of entries, with typed reads on top. Setting an existing key
 * replaces its value in place, so a key occurs once and keeps its first position. Numbers are
 * parsed from the stored text anew on each read.
 */
#include "Engine/Core/Containers.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

template <class T> T parse(const std::string& text, T fallback)
{
    // On failure from_chars leaves its output alone, so the fallback survives as the result.
    // "12px" gives 12, while "", "abc" and " 5" give the fallback.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

} // namespace

void Dictionary::set(std::string_view key, Object* value)
{
    const auto entry = std::ranges::find(m_entries, key, &Entry::first);
    if (entry != m_entries.end())
        entry->second = value;
    else
        m_entries.emplace_back(key, value);
}

void Dictionary::remove(std::string_view key)
{
    std::erase_if(m_entries, [key](const Entry& entry) { return entry.first == key; });
}

Object* Dictionary::find(std::string_view key) const
{
    const auto entry = std::ranges::find(m_entries, key, &Entry::first);
    return entry != m_entries.end() ? entry->second.get() : nullptr;
}

const std::string& Dictionary::text(std::string_view key) const
{
    // Static because the caller gets a reference that must outlive this call.
    static const std::string empty;
    const auto* value = dynamic_cast<const Text*>(find(key));
    return value ? value->value() : empty;
}

float Dictionary::number(std::string_view key, float fallback) const
{
    return parse(text(key), fallback);
}

int Dictionary::integer(std::string_view key, int fallback) const
{
    return parse(text(key), fallback);
}

} // namespace engine
