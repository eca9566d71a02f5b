/*
 * Turns a parsed JSON tree into plain values without failing on what is absent or mistyped. Every
 * read goes through the lookup by key, or through the lookup by key and index built on it, and
 * both give one shared null value when nothing is found. The typed readers then test the type of
 * what came back, so absence and a wrong type end in the same fallback.
 */
#include "Armature/Data/DictionaryHelper.h"

#include <rapidjson/document.h>

using Json = DictionaryHelper::Json;

namespace {

const Json& nullValue()
{
    // Lookups return references, so the null they give for a miss has to outlive the call.
    static const Json value;
    return value;
}

float floatOf(const Json& value, float fallback)
{
    return value.IsNumber() ? value.GetFloat() : fallback;
}

const char* textOf(const Json& value, const char* fallback)
{
    // The text is not copied: the pointer is good only as long as the JSON value it came from, or
    // the fallback.
    return value.IsString() ? value.GetString() : fallback;
}

} // namespace

const DictionaryHelper* DictionaryHelper::shareHelper()
{
    static const DictionaryHelper helper;
    return &helper;
}

const Json& DictionaryHelper::getSubDictionary_json(const Json& object, const char* key) const
{
    // FindMember may only be called on an object. This test also lets lookups be chained, as a
    // miss is null and simply misses again.
    if (!object.IsObject())
        return nullValue();
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullValue() : member->value;
}

const Json& DictionaryHelper::getSubDictionary_json(const Json& object, const char* key, int index) const
{
    const Json& array = getSubDictionary_json(object, key);
    return checkObjectExist_json(array, index) ? array[static_cast<rapidjson::SizeType>(index)] : nullValue();
}

bool DictionaryHelper::checkObjectExist_json(const Json& object, const char* key) const
{
    return !getSubDictionary_json(object, key).IsNull();
}

bool DictionaryHelper::checkObjectExist_json(const Json& array, int index) const
{
    // An array of 3 accepts the indices 0 to 2.
    return array.IsArray() && index >= 0 && static_cast<rapidjson::SizeType>(index) < array.Size();
}

int DictionaryHelper::getIntValue_json(const Json& object, const char* key, int fallback) const
{
    const Json& value = getSubDictionary_json(object, key);
    // A number written as 2.0 is parsed as a double, so it gives the fallback, not 2.
    return value.IsInt() ? value.GetInt() : fallback;
}

float DictionaryHelper::getFloatValue_json(const Json& object, const char* key, float fallback) const
{
    return floatOf(getSubDictionary_json(object, key), fallback);
}

bool DictionaryHelper::getBooleanValue_json(const Json& object, const char* key, bool fallback) const
{
    const Json& value = getSubDictionary_json(object, key);
    return value.IsNull() ? fallback : value.IsTrue();
}

const char* DictionaryHelper::getStringValue_json(const Json& object, const char* key, const char* fallback) const
{
    return textOf(getSubDictionary_json(object, key), fallback);
}

int DictionaryHelper::getArrayCount_json(const Json& object, const char* key, int fallback) const
{
    const Json& value = getSubDictionary_json(object, key);
    // An empty array counts 0, whatever the fallback.
    return value.IsArray() ? static_cast<int>(value.Size()) : fallback;
}

float DictionaryHelper::getFloatValueFromArray_json(const Json& object, const char* key, int index,
                                                    float fallback) const
{
    return floatOf(getSubDictionary_json(object, key, index), fallback);
}

const char* DictionaryHelper::getStringValueFromArray_json(const Json& object, const char* key, int index,
                                                           const char* fallback) const
{
    return textOf(getSubDictionary_json(object, key, index), fallback);
}
