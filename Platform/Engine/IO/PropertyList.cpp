/*
 * Converts a libplist tree into the engine's own dictionaries, arrays and texts. convert() chooses
 * by node type and calls itself for the contents of containers, with a depth that grows by one per
 * level. The tree belongs to parsePropertyList() and is freed when that returns, so nodes are only
 * borrowed during the conversion.
 */
#include "Engine/IO/PropertyList.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"

#include <plist/plist.h>

#include <charconv>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// Bounds the recursion, and with it the stack that a deeply nested list can use. The root is level
// 0; a value at level 65 becomes an empty Text.
constexpr int kMaxDepth = 64;

template <class T> using Malloced = std::unique_ptr<T, decltype(&std::free)>;

Ref<Object> convert(plist_t node, int depth);

Ref<Object> textOf(auto number)
{
    char digits[32];
    // to_chars() writes no terminator, so the string ends at the returned pointer. It ignores the
    // locale: 0.5 is "0.5" everywhere. 32 characters hold any 64-bit integer and the shortest form
    // of any double.
    return makeRef<Text>(std::string(digits, std::to_chars(digits, std::end(digits), number).ptr));
}

Ref<Dictionary> convertDictionary(plist_t node, int depth)
{
    plist_dict_iter cursor = nullptr;
    plist_dict_new_iter(node, &cursor);
    const Malloced<void> cursorOwner(cursor, std::free);

    auto dictionary = makeRef<Dictionary>();
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, cursor, &key, &value);
        // libplist allocates a fresh key for each item, while the value still belongs to the tree
        // and must not be freed here.
        const Malloced<char> keyOwner(key, std::free);
        // The end of the dictionary shows as an item without key and value.
        if (!value || !key)
            return dictionary;
        dictionary->set(key, convert(value, depth + 1));
    }
}

Ref<Object> convert(plist_t node, int depth)
{
    switch (depth <= kMaxDepth ? plist_get_node_type(node) : PLIST_NONE) {
    case PLIST_DICT:
        return convertDictionary(node, depth);
    case PLIST_ARRAY: {
        auto array = makeRef<Array>();
        for (std::uint32_t index = 0; index < plist_array_get_size(node); ++index)
            array->add(convert(plist_array_get_item(node, index), depth + 1));
        return array;
    }
    case PLIST_STRING:
        return makeRef<Text>(plist_get_string_ptr(node, nullptr));
    case PLIST_BOOLEAN:
        return textOf(plist_bool_val_is_true(node));
    case PLIST_UINT: {
        std::uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Negative integers arrive as the same 64 bits without a sign; the cast brings back, for
        // example, -1.
        return textOf(static_cast<std::int64_t>(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return textOf(value);
    }
    default:
        // Other types, such as dates and data, keep their key or place in the array but lose their
        // content.
        return makeRef<Text>("");
    }
}

} // namespace

Ref<Dictionary> parsePropertyList(std::string_view bytes)
{
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    // After a failed parse root is still null, which has no dictionary type and so gives null too.
    return plist_get_node_type(root) == PLIST_DICT ? convertDictionary(root, 0) : nullptr;
}

Ref<Dictionary> readPropertyList(const std::string& path)
{
    const std::optional<std::string> bytes = files::read(path);
    Ref<Dictionary> list = bytes ? parsePropertyList(*bytes) : nullptr;
    if (!list)
        logError("property list %s: %s", bytes ? "damaged" : "not found", path.c_str());
    return list;
}

} // namespace engine
