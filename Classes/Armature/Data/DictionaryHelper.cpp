#include "Armature/Data/DictionaryHelper.h"

#include <rapidjson/document.h>

namespace DictionaryHelper {
namespace {

const Json& nullValue()
{
    static const Json value;
    return value;
}

float floatOf(const Json& value, float fallback)
{
    return value.IsNumber() ? value.GetFloat() : fallback;
}

const char* textOf(const Json& value, const char* fallback)
{
    return value.IsString() ? value.GetString() : fallback;
}

} // namespace

const Json& getSubDictionary_json(const Json& object, const char* key)
{
    if (!object.IsObject())
        return nullValue();
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullValue() : member->value;
}

const Json& getSubDictionary_json(const Json& object, const char* key, int index)
{
    const Json& array = getSubDictionary_json(object, key);
    return checkObjectExist_json(array, index) ? array[static_cast<rapidjson::SizeType>(index)] : nullValue();
}

bool checkObjectExist_json(const Json& object, const char* key)
{
    return !getSubDictionary_json(object, key).IsNull();
}

bool checkObjectExist_json(const Json& array, int index)
{
    return array.IsArray() && index >= 0 && static_cast<rapidjson::SizeType>(index) < array.Size();
}

int getIntValue_json(const Json& object, const char* key, int fallback)
{
    const Json& value = getSubDictionary_json(object, key);
    return value.IsInt() ? value.GetInt() : fallback;
}

float getFloatValue_json(const Json& object, const char* key, float fallback)
{
    return floatOf(getSubDictionary_json(object, key), fallback);
}

bool getBooleanValue_json(const Json& object, const char* key, bool fallback)
{
    const Json& value = getSubDictionary_json(object, key);
    return value.IsNull() ? fallback : value.IsTrue();
}

const char* getStringValue_json(const Json& object, const char* key, const char* fallback)
{
    return textOf(getSubDictionary_json(object, key), fallback);
}

int getArrayCount_json(const Json& object, const char* key, int fallback)
{
    const Json& value = getSubDictionary_json(object, key);
    return value.IsArray() ? static_cast<int>(value.Size()) : fallback;
}

float getFloatValueFromArray_json(const Json& object, const char* key, int index, float fallback)
{
    return floatOf(getSubDictionary_json(object, key, index), fallback);
}

const char* getStringValueFromArray_json(const Json& object, const char* key, int index, const char* fallback)
{
    return textOf(getSubDictionary_json(object, key, index), fallback);
}

} // namespace DictionaryHelper
