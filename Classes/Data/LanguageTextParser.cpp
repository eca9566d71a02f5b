#include "Data/LanguageTextParser.h"

#include "App/Support/Resources.h"

#include <optional>

namespace {

constexpr auto kNowhere = std::string_view::npos;

/// Takes everything up to the end of the next quoted text off `rest`.
std::optional<std::string_view> takeQuoted(std::string_view& rest)
{
    const std::size_t open = rest.find('"');
    const std::size_t close = open == kNowhere ? kNowhere : rest.find('"', open + 1);
    if (close == kNowhere)
        return std::nullopt;
    const std::string_view text = rest.substr(open + 1, close - open - 1);
    rest.remove_prefix(close + 1);
    return text;
}

void addEntry(std::string_view line, LanguageTextParser::Entries& entries)
{
    const auto key = takeQuoted(line);
    const std::size_t equals = line.find('=');
    if (!key || equals == kNowhere)
        return;
    line.remove_prefix(equals);
    if (const auto value = takeQuoted(line))
        entries.insert_or_assign(std::string(*key), std::string(*value));
}

const char* lookUp(const LanguageTextParser::Entries& entries, const char* key)
{
    if (!key)
        return "";
    const auto entry = entries.find(key);
    return entry != entries.end() ? entry->second.c_str() : key;
}

} // namespace

LanguageTextParser::LanguageTextParser()
{
    initdata();
}

void LanguageTextParser::initdata()
{
    m_texts = parse(readLines(resourcePath("common/zh-cn.ini")));

    const std::string replacement = optionalResourcePath("common/newSrv.ini");
    m_serverSettings = parse(readLines(replacement.empty() ? resourcePath("common/srv.ini") : replacement));
}

const char* LanguageTextParser::valueOfKey(const char* key) const
{
    return lookUp(m_texts, key);
}

const char* LanguageTextParser::valueOfKeyForUpdate(const char* key) const
{
    return lookUp(m_serverSettings, key);
}

LanguageTextParser::Entries LanguageTextParser::parse(const std::vector<std::string>& lines)
{
    Entries entries;
    bool inBlockComment = false;
    for (const std::string& line : lines) {
        const bool isLineComment = line.find("//") < line.find('"');
        // A line that closes a block is read as a whole, with whatever stands before the mark. An unclosed mark opens
        // a block even behind "//", which is how "// /*" comments out what follows.
        if (line.find("*/") != kNowhere)
            inBlockComment = false;
        else if (line.find("/*") != kNowhere)
            inBlockComment = true;

        if (!inBlockComment && !isLineComment)
            addEntry(line, entries);
    }
    return entries;
}
