/*
 * Checks how marked-up text is parsed, by turning the parser's results into short strings that
 * tables of cases can spell out. The overloads of describe build on each other: the one for a line
 * walks the scanned items and hands records and colours to the other two. Two further tests work
 * on raw UTF-8 bytes, where a cut or a typewriter step must not fall inside a character.
 */
#include "UI/Text/Markup.h"

#include <gmock/gmock.h>

namespace {

const markup::Words kWords{":", "System"};

std::string describe(const stringObj& r)
{
    std::ostringstream text;
    text << r.valueA << ',' << r.valueB << ',' << r.valueC << ",kind " << r.kind << (r.looksAtItem ? ",look" : "");
    return r.name() + (r.name().empty() ? "" : " ") + text.str();
}

// Finds the palette index by counting up from 0, so the colour has to come from the palette: the
// search stops at a match alone. Of two equal entries the lower index is given.
std::string describe(engine::Color color)
{
    int index = 0;
    while (markup::paletteColor(index) != color)
        ++index;
    return std::to_string(index);
}

/// Texts as [colour text], links as <label record>, icons as {strip/id record}.
std::string describe(std::string_view line)
{
    std::string result;
    for (const markup::Item& item : markup::scan(line, kWords)) {
        if (const auto* text = std::get_if<markup::Text>(&item)) {
            result += "[" + describe(text->color) + " " + text->text + "]";
        } else if (const auto* link = std::get_if<markup::Link>(&item)) {
            result += "<" + link->label + " " + describe(link->record) + ">";
        } else if (const auto icon = markup::iconFor(std::get<markup::IconCode>(item).numbers)) {
            // An icon code that iconFor rejects adds nothing to the result, which is why a line of
            // four bad codes and a y reads as "[0 y]".
            result += "{" + std::to_string(static_cast<int>(icon->strip)) + "/" + std::to_string(icon->id) +
                      (icon->record ? " " + describe(*icon->record) : "") + "}";
        }
    }
    return result;
}

TEST(Markup, LinesBecomeItems)
{
    // Long numbers carry two values: 1103004 becomes value 1103 and kind 4, split at the last
    // three digits. A colour lasts beyond an icon, as the "[2 b]" after {1/3} shows.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain", "[0 plain]"},
        {"*2red*agrey", "[2 red][10 grey]"},
        {"*2*word**", "[2 word]"},
        {"a|b", "[0 0a][0 b]"},
        {"*|Ann+Ann:hi", "<Ann Ann 0,0,0,kind -99>[0 :hi]"},
        {"*|Ann+[1]Ann:", "<[1]Ann: Ann 0,0,0,kind -99>"},
        {"*|System+System:hi", "[0 :hi]"},
        {"1+1", "[0 1+1]"},
        {"*3@(1,2,3,4)title", "<title 1,2,3,kind 4>"},
        {"*3@(1103004,2,3)x", "<x 1103,2,3,kind 4>"},
        {"*3@(7)x*3@(7,8)y", "<x 7,0,0,kind 0><y 0,0,0,kind 0>"},
        {"*3@skipped!shown", "[3 shown]"},
        {"@)(", "<( 0,0,0,kind 0>"},
        {"*2a#(10003)b#4#cd", "[2 a]{1/3}[2 b][4 cd]"},
        {"*中文#(10012)", "[0 文]{2/0}"},
        {"#(10060)#(10001,10100)#(20000,10001)#(#x)y", "[0 y]"},
        {"#(5,77)", "{0/5 77,0,0,kind 77,look}"},
        {"#(5,1032015,9,8)", "{0/5 1032,9,8,kind 15,look}"},
        {"#(5,1032000,-1)", "{0/5 -1,-1,-1,kind 0,look}"},
        {"#(30001,1303002,7,8)#(50001,6,7)", "{0/30001 1303,7,8,kind 2}{0/50001 6,7,0,kind 0}"},
        {"#(60001,3)#(61001,3)", "{3/2}{4/3}"},
        {"#(20000,5)#(40000,1000000001)", "{0/20000}{0/40000 0,0,1000000001,kind 0}"},
    };
    for (const auto& [line, items] : cases)
        EXPECT_EQ(describe(line), items) << line;
}

TEST(Markup, ALongNameIsCutBetweenCharacters)
{
    // The single byte in front shifts the three-byte characters, so that 124 is 1 + 41 x 3. One
    // more character would end at byte 127.
    std::string name = "a";
    while (name.size() < 400)
        name += "潜";
    stringObj record;
    record.setName(name);
    EXPECT_EQ(record.name(), name.substr(0, 124));
}

TEST(Markup, TheTypewriterStepsOverMarksAndWholeCharacters)
{
    const std::pair<std::string_view, std::vector<std::size_t>> cases[] = {
        {"*2ab", {3, 4}}, {"*2中文", {5, 8}}, {"a_b", {1, 3}},  {"#(10001)a", {8, 9}},
        {"#(1", {3}},     {"*", {1}},         {"éa中", {3, 6}}, {"😀a", {4, 5}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::size_t> steps;
        // Each offset returned is the next one passed in, so the loop ends only if every call
        // moves forward. In "*2ab" the two bytes of the mark are passed together with the a, which
        // gives 3 and then 4.
        for (std::size_t shown = 0; shown < text.size();)
            steps.push_back(shown = markup::nextReveal(text, shown));
        EXPECT_EQ(steps, expected) << text;
    }
}

} // namespace
