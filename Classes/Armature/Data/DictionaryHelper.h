#pragma once

#include <rapidjson/fwd.h>

/// Typed reading of JSON. Whatever is missing, null or of another type reads as the fallback.
namespace DictionaryHelper {

using Json = rapidjson::Value;

/// A null value when there is no such member or element.
const Json& getSubDictionary_json(const Json& object, const char* key);
const Json& getSubDictionary_json(const Json& object, const char* key, int index);

bool checkObjectExist_json(const Json& object, const char* key);
bool checkObjectExist_json(const Json& array, int index);

int getIntValue_json(const Json& object, const char* key, int fallback = 0);
float getFloatValue_json(const Json& object, const char* key, float fallback = 0);
/// Anything present but `true` is false.
bool getBooleanValue_json(const Json& object, const char* key, bool fallback = false);
const char* getStringValue_json(const Json& object, const char* key, const char* fallback = "");

int getArrayCount_json(const Json& object, const char* key, int fallback = 0);
float getFloatValueFromArray_json(const Json& object, const char* key, int index, float fallback = 0);
const char* getStringValueFromArray_json(const Json& object, const char* key, int index, const char* fallback = "");

} // namespace DictionaryHelper
