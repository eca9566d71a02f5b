#pragma once

#include <rapidjson/fwd.h>

/// Typed reading of JSON. Whatever is missing, null or of another type reads as the fallback.
///
/// It holds no state, so the one object serves every thread.
class DictionaryHelper {
public:
    using Json = rapidjson::Value;

    static const DictionaryHelper* shareHelper();

    DictionaryHelper(const DictionaryHelper&) = delete;
    DictionaryHelper& operator=(const DictionaryHelper&) = delete;

    /// A null value when there is no such member or element.
    const Json& getSubDictionary_json(const Json& object, const char* key) const;
    const Json& getSubDictionary_json(const Json& object, const char* key, int index) const;

    bool checkObjectExist_json(const Json& object, const char* key) const;
    bool checkObjectExist_json(const Json& array, int index) const;

    int getIntValue_json(const Json& object, const char* key, int fallback = 0) const;
    float getFloatValue_json(const Json& object, const char* key, float fallback = 0) const;
    /// Anything present but `true` is false.
    bool getBooleanValue_json(const Json& object, const char* key, bool fallback = false) const;
    const char* getStringValue_json(const Json& object, const char* key, const char* fallback = "") const;

    int getArrayCount_json(const Json& object, const char* key, int fallback = 0) const;
    float getFloatValueFromArray_json(const Json& object, const char* key, int index, float fallback = 0) const;
    const char* getStringValueFromArray_json(const Json& object, const char* key, int index,
                                             const char* fallback = "") const;

private:
    DictionaryHelper() = default;
};
