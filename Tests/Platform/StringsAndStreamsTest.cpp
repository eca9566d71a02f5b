/*
 * Checks KXString, the binary streams and the lookup of resource files. The string tests compare
 * results with tables of expected text and numbers. The stream tests work on raw bytes:
 * little-endian numbers, and strings led by a two-byte length. A failed read or write stays on
 * record in the stream, so it can be asked about after several calls. The resource tests write
 * files and read them back through KXPath.
 */
#include "Engine/IO/Files.h"
#include "KX/KXDataTransStream.h"
#include "KX/KXFile.h"
#include "KX/KXInputStream.h"
#include "KX/KXOutputStream.h"
#include "KX/KXPath.h"
#include "Support/EngineTest.h"
#include "Support/ZipArchive.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

std::vector<std::string> pieces(const KXString& text, const char* separator)
{
    std::vector<std::string> result;
    for (const auto& [index, piece] : text.split(separator))
        result.push_back(piece.str());
    return result;
}

TEST(Strings, SplittingKeepsEveryEmptyPiece)
{
    // Four separators give five pieces, the first and last of them empty.
    EXPECT_THAT(pieces("|a||b|", "|"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(pieces("a::b:", "::"), ElementsAre("a", "b:"));
    EXPECT_THAT(pieces("", "|"), ElementsAre(""));
    EXPECT_THAT(pieces("ab", ""), ElementsAre("ab"));
}

TEST(Strings, NumbersConvertBothWays)
{
    EXPECT_EQ((KXString("id") + -7 + 4000000000u + '.').str(), "id-74000000000.");
    EXPECT_EQ(KXString(5.0f).str(), "5");
    EXPECT_EQ(KXString(0.1f).str(), "0.1");
    EXPECT_EQ(KXString(1e10f).str(), "10000000000");

    // toInt takes the leading digits, drops a fraction and wraps to 32 bits, so 4294967295 becomes
    // -1. isNumeric wants the whole text to be a number, so 7up yields 7 but is not numeric.
    const std::tuple<const char*, int, bool> cases[] = {{"12", 12, true}, {"-3.5", -3, true}, {"7up", 7, false},
                                                        {"", 0, false},   {"-", 0, false},    {"4294967295", -1, true}};
    for (const auto& [text, value, isNumeric] : cases) {
        EXPECT_EQ(KXString(text).toInt(), value) << text;
        EXPECT_EQ(KXString(text).isNumeric(), isNumeric) << text;
    }
}

TEST(Strings, IndexesAndCountsAreClamped)
{
    const KXString text = "torpedo";
    EXPECT_EQ(text.substr(3, 100).str(), "pedo");
    // A start below zero counts as zero, and the count of three stays whole.
    EXPECT_EQ(text.substr(-5, 3).str(), "tor");
    EXPECT_EQ(text.substr(100).str(), "");
    EXPECT_EQ(text.getChar(7000), 0);
    EXPECT_EQ(text.find("o", 2), 6);
    EXPECT_EQ(text.find("o", 100), -1);
    EXPECT_EQ(text.findlastNoCase("O", 5), 1);
    EXPECT_EQ(KXString("ab", 100).str(), "ab");
}

TEST(Strings, EditsGiveTheDocumentedText)
{
    using Edit = void (*)(KXString&);
    // Replaced text is not searched again, or turning a into aa would never end. inflate repeats
    // its pad and cuts it: 7 at width 4 gets 010 in front. tobcd packs two digits per byte and
    // leaves the text alone if they do not fit. xorString repeats its key: a^a is 0 and b^a is 3.
    const std::tuple<const char*, Edit, std::string> cases[] = {
        {"aXa", [](KXString& s) { s.replace("a", "aa"); }, "aaXaa"},
        {"abc", [](KXString& s) { s.replace(1, 50, "!"); }, "a!"},
        {"7", [](KXString& s) { s.inflate(4, "01"); }, "0107"},
        {"7", [](KXString& s) { s.inflate(INT32_MAX, "0"); }, "7"},
        {"hi {n} n", [](KXString& s) { s.expand("{", "}", "n", "Al"); }, "hi Al n"},
        {"123", [](KXString& s) { s.tobcd(3); }, "\x00\x01\x23"s},
        {"123", [](KXString& s) { s.tobcd(1); }, "123"},
        {"  a b ", [](KXString& s) { s.removeSpaces(); }, "a b"},
        {"\"a\"", [](KXString& s) { s.removeQuo(); }, "a"},
        {"\"", [](KXString& s) { s.removeQuo(); }, "\""},
        {"a\\\\b//c", [](KXString& s) { s.makePath(true); }, "a/b/c/"},
        {"a.d/b.tar.gz", [](KXString& s) { s = s.getFilePath() + "|" + s.getExtName(); }, "a.d/|gz"},
        {"a.d/b", [](KXString& s) { s = s.getExtName(); }, ""},
        {"ab", [](KXString& s) { s = KXString::xorString(s, "a"); }, "\x00\x03"s},
    };
    for (const auto& [before, edit, after] : cases) {
        KXString text = before;
        edit(text);
        EXPECT_EQ(text.str(), after) << before;
    }
}

TEST(Streams, AMessageTravelsAsTheDocumentedFrame)
{
    KXDataTransStream message(1019);
    message << std::int16_t{10} << KXString("Al");
    // The first two bytes are the length of the whole frame, 10, themselves included. Then come
    // the command, 1019 or 0x03fb, the short 10, and the string as length 2 and its letters.
    const std::string frame = "\x0a\x00\xfb\x03\x0a\x00\x02\x00\x41\x6c"s;
    EXPECT_EQ(message.toFrame(), frame);

    KXDataTransStream copy;
    // One stream is offered each shorter piece, 0 to 9 bytes, so a refused try must leave nothing
    // behind that spoils the next.
    for (std::size_t length = 0; length < frame.size(); ++length) {
        std::string_view part(frame.data(), length);
        EXPECT_EQ(copy.takeFrame(part), KXDataTransStream::FrameStatus::Incomplete) << length;
    }
    std::string_view whole = frame;
    ASSERT_EQ(copy.takeFrame(whole), KXDataTransStream::FrameStatus::Complete);
    EXPECT_EQ(copy.getCommand(), 1019);
    EXPECT_EQ(copy.readShort(), 10);
    EXPECT_EQ(copy.readString().str(), "Al");
    EXPECT_FALSE(copy.hasFailed());
}

TEST(Streams, ReadingPastTheEndGivesNothingAndFails)
{
    // The string claims 9 bytes and 3 are left. After that failure readByte gives 0 as well.
    KXInputStream stream("\xfe\xff\x09\x00xyz", 7);
    EXPECT_EQ(stream.readShort(), -2);
    EXPECT_EQ(stream.readString().str(), "");
    EXPECT_TRUE(stream.hasFailed());
    EXPECT_EQ(stream.readByte(), 0);
}

TEST(Streams, AValueThatDoesNotFitIsDroppedWhole)
{
    KXDataTransStream message(1);
    // The text and its two length bytes leave one byte free. The string "a" needs three, so
    // neither its length nor its letter is written, and the int after it finds no room either.
    message << std::string(KXDataTransStream::kMaxPayload - 3, 'x');
    EXPECT_FALSE(message.hasFailed());
    message << KXString("a") << 1;
    EXPECT_TRUE(message.hasOverflowed());
    EXPECT_EQ(message.getSize(), KXDataTransStream::kMaxPayload - 1);
}

TEST(Streams, LinesLoseTheirEndsAndTheirExcess)
{
    const std::string text = "\xEF\xBB\xBFone\r\n\n0123456789\nlast";
    KXInputStream stream(text.data(), text.size());
    std::vector<std::string> lines;
    // Four characters fit beside the terminator. The rest of 0123456789 is skipped and does not
    // come back as a line of its own.
    for (char line[5]; stream.readLine(line, sizeof line);)
        lines.emplace_back(line);
    EXPECT_THAT(lines, ElementsAre("one", "", "0123", "last"));
}

using Resources = EngineTest;

TEST_F(Resources, ASavedStreamIsFoundAndReadBack)
{
    KXPath& paths = *KXPath::getSingleton();
    EXPECT_EQ(paths.getResourceFile(nullptr, "new/folder/state"), nullptr);

    KXOutputStream out;
    out << -5 << KXString("海");
    ASSERT_TRUE(out.saveToFile(paths.getWritablePath() + "new/folder/state"));
    EXPECT_FALSE(out.saveToFile(paths.getWritablePath() + "new/folder/state/below-a-file"));

    const KXString* path = paths.getResourceFile("new", "/folder/state");
    ASSERT_NE(path, nullptr);
    KXInputStream in(*paths.getResourceFileR(nullptr, path->getData()));
    EXPECT_EQ(in.readInt(), -5);
    EXPECT_EQ(in.readString().str(), "海");

    EXPECT_TRUE(KXFile::deleteFile(*path));
    EXPECT_EQ(KXInputStream(*path).getSize(), 0u);
}

TEST_F(Resources, ABlockThatWasCutOffDoesNotReplaceAFile)
{
    const std::string path = writeFile("ui/7.zip", "old");
    KXInputStream message("\x09\x00zip", 5);
    // The block claims 9 bytes and holds 3. readData still returns an object, whose saveToFile
    // must refuse and leave the old file as it was.
    EXPECT_FALSE(message.readData()->saveToFile(path));
    EXPECT_EQ(engine::files::read(path), "old");
}

TEST_F(Resources, ADownloadedUiPackageComesBeforeLooseFiles)
{
    const auto content = [](const char* name) {
        const KXString* path = KXPath::getSingleton()->getResourceFile(nullptr, name);
        return path ? KXInputStream(*path).bytes() : "none";
    };
    writeFile("common/ui/77/1.ui", "loose");
    writeFile("common/ui/77/3.ui", "only loose");
    // Looked up before the package exists, so the package written next must be noticed although
    // the loose file was already found.
    EXPECT_EQ(content("common/ui/77/1.ui"), "loose");

    writeFile("ui/77.zip", zipArchive({{"1.ui", "flat"}, {"ui/77/2.ui", "nested"}}));
    EXPECT_EQ(content("common/ui/77/1.ui"), "flat");
    EXPECT_EQ(content("ui/77/2.ui"), "nested");
    EXPECT_EQ(content("common/ui/77/3.ui"), "only loose");
    // gui ends in ui but is another folder name.
    EXPECT_EQ(content("gui/77/1.ui"), "none");

    // A package holds layouts and nothing else.
    writeFile("common/lua/ui/77/main.lua", "loose");
    writeFile("ui/77.zip", zipArchive({{"1.ui", "flat"}, {"main.lua", "packed"}, {"x.ui", "packed"}}));
    EXPECT_EQ(content("common/lua/ui/77/main.lua"), "loose");
    EXPECT_EQ(content("ui/77/x.ui"), "none");
    EXPECT_EQ(content("ui/77/1.ui"), "flat");
    writeFile("ui/seven.zip", zipArchive({{"1.ui", "packed"}}));
    EXPECT_EQ(content("ui/seven/1.ui"), "none");
}

} // namespace
