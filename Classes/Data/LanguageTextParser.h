#pragma once

#include "Engine/Core/Singleton.h"

#include <map>
#include <string>
#include <vector>

/// The texts shown to the player and the server settings, both read from files of `"key" = "value"` lines.
/// A missing key gives the key itself. Results stay valid until the next initdata() or purge.
class LanguageTextParser : public engine::Object, public engine::Singleton<LanguageTextParser> {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    LanguageTextParser();

    /// Reads both files again.
    void initdata();

    const char* valueOfKey(const char* key) const;
    /// A server setting.
    const char* valueOfKeyForUpdate(const char* key) const;
    LanguageTextParser* LanguageTextParserForUpdate() { return this; }

    static Entries parse(const std::vector<std::string>& lines);

private:
    Entries m_texts;
    Entries m_serverSettings;
};

/// The text of a key in the shared language table.
inline const char* languageText(const char* key)
{
    return LanguageTextParser::getSingleton()->valueOfKey(key);
}
