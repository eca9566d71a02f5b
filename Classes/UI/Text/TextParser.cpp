/*
 * Turns lines of markup into items and replays them, in order, on a text flow. Every path ends in
 * Parser, which scans one line and visits each item with FlowWriter. Boxes come in through setText
 * or addContent, which cut the content at "_" and give each piece to addLine. The same scan also
 * serves ParserForNode, so speaker links carry their chat line index in both layouts.
 */
#include "UI/Text/TextParser.h"

#include "App/Support/ResourceNames.h"
#include "App/Support/TextFunctions.h"
#include "App/Support/UiScale.h"
#include "Data/LanguageTextParser.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/Utf8.h"

using namespace engine;

namespace {

constexpr int kEmoticonSide = 16;

struct StripImage {
    const char* name;
    /// For ImagePointer(); 0 for the emoticons, whose cells are counted directly.
    int code;
};

/// By markup::Strip.
constexpr StripImage kStrips[] = {
    {"item/5662020.png", 5662020}, {"img/5861616.png", 0},       {"img/5871616.png", 0},
    {"item/2791010.pn", 2791010},  {"item/2781010.pn", 2781010},
};

/// Appends scanned items to a text flow.
struct FlowWriter {
    KXText& flow;

    void operator()(const markup::Text& item) const { flow.addNormalText(item.text.c_str(), item.color); }

    void operator()(const markup::Link& item) const
    {
        flow.addTextButton(item.label.c_str(), item.color, &item.record, sizeof item.record);
    }

    void operator()(const markup::IconCode& item) const
    {
        // An icon code that iconFor does not know adds nothing to the flow, not even its text.
        const std::optional<markup::Icon> icon = markup::iconFor(item.numbers);
        if (!icon)
            return;
        // The strip's value is the index into kStrips, so the table must keep the order of the
        // enumerators.
        const StripImage& strip = kStrips[static_cast<int>(icon->strip)];
        // A strip with a code has its cell looked up by icon index. An emoticon's cell is counted
        // from the left: id 3 gives {48, 0, 16, 16} before setRealRect.
        const Rect cell = strip.code != 0 ? ImagePointer(strip.code, getChatIconIndex(icon->id))
                                          : setRealRect({icon->id * kEmoticonSide, 0, kEmoticonSide, kEmoticonSide});
        if (icon->record)
            flow.addImageButton(strip.name, cell, &*icon->record, sizeof(stringObj));
        else
            flow.addNormalImage(strip.name, cell);
    }
};

/// Where the first colour mark ends.
std::optional<std::size_t> endOfFirstMark(const char* text)
{
    // The 2 covers the star and the byte after it, and boundaryAfter moves on if that lands inside
    // a character. In "ab*9cd" the star is at 2 and the mark ends at 4, so the halves are "ab*9"
    // and "cd". In "ab*" the 4 is cut to the length 3, and the second half is empty.
    const int star = strIndexOf(text, "*");
    if (star < 0)
        return std::nullopt;
    return utf8text::boundaryAfter(text, static_cast<std::size_t>(star) + 2);
}

} // namespace

TextParser* TextParser::getSingleton()
{
    static TextParser parser;
    return &parser;
}

markup::Words TextParser::words()
{
    return {languageText("colon"), languageText("System")};
}

std::vector<markup::Item> TextParser::scan(const char* line)
{
    // The words are fetched for each scan, not stored. The line must not be null here; both
    // callers check it first.
    std::vector<markup::Item> items = markup::scan(line, words());
    for (markup::Item& item : items) {
        if (auto* link = std::get_if<markup::Link>(&item); link && link->isSpeaker)
            link->record.chatLineIndex = chatLineIndexOf(line);
    }
    return items;
}

void TextParser::Parser(KXText* text, const char* line)
{
    if (!text || !line)
        return;
    for (const markup::Item& item : scan(line))
        std::visit(FlowWriter{*text}, item);
}

void TextParser::addLine(KXText* text, const char* line)
{
    if (!text || !line)
        return;
    // The break goes before the text, so a flow does not end with an open line.
    text->addNormalText("\n", Color::white());
    Parser(text, line);
}

void TextParser::addLine(KXTextBox* box, const char* line)
{
    if (box)
        addLine(box->getTextControl(), line);
}

void TextParser::addContent(KXTextBox* box, const char* content)
{
    if (!box)
        return;
    // Without "_" the content runs on from the text already in the box. "a_b" becomes a break, a,
    // a break, b.
    if (strIndexOf(content, "_") < 0)
        return Parser(box->getTextControl(), content);

    std::vector<KXString> lines;
    splitString(content, "_", lines);
    for (const KXString& line : lines)
        addLine(box, line.getData());
}

void TextParser::setText(KXTextBox* box, const char* content)
{
    // Null content leaves the old text in place, while an empty string still clears the box.
    if (!box || !content)
        return;
    const std::string copy = content; // it may be the box's own text
    box->clear();
    addContent(box, copy.c_str());
}

KXString TextParser::beforeSpecificSymbol(const char* text)
{
    const auto end = endOfFirstMark(text);
    return end ? KXString(std::string(text, *end)) : KXString();
}

KXString TextParser::afterSpecificSymbol(const char* text)
{
    const auto end = endOfFirstMark(text);
    return end ? KXString(text + *end) : KXString();
}
