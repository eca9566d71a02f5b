/*
 * Checks the helpers that sit between game code and engine: screen scaling, text splitting and
 * wrapping, plane geometry, resource lookup, cached images, sound and the installer's bookkeeping.
 * Pure functions are tested with plain tables of input and expected result. The rest use the
 * Support fixture, write small files or images first, and then look at returned nodes,
 * screenshots, the log or the files written back. Several tests depend on the order of their
 * steps, since the helpers keep state between calls.
 */
#include "App/Entry.h"
#include "App/Support/Audio.h"
#include "App/Support/JavaBridge.h"
#include "App/Support/PlaneGeometry.h"
#include "App/Support/ResourceNames.h"
#include "App/Support/ResourceNodes.h"
#include "App/Support/Resources.h"
#include "App/Support/TextFunctions.h"
#include "App/Support/UiScale.h"
#include "Core/CoreTest.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Shell/Java.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The cases fit a height of half the surface, held between 640 and 800, with the width following
// the shape and rounded up. For 3840x2160 half would be 1080, so 800 is used, and 3840 * 800 /
// 2160 = 1422.2 becomes 1423.
TEST(DesignSize, KeepsTheSurfacesShape)
{
    const std::pair<Size, Size> cases[] = {{{1280, 720}, {1138, 640}},
                                           {{800, 480}, {1067, 640}},
                                           {{2048, 1536}, {1024, 768}},
                                           {{2560, 1600}, {1280, 800}},
                                           {{3840, 2160}, {1423, 800}}};
    for (const auto& [surface, design] : cases)
        EXPECT_EQ(designSizeFor(surface.width, surface.height), design);
}

// One row of the table below: the first three fields are set on the director, the others are the
// results expected from it.
struct Display {
    Size surface, window;
    float contentScale;
    unsigned type;
    float uiScale, specialScaleX, fontSize;
};

class Displays : public EngineTest, public testing::WithParamInterface<Display> {};

// The type comes from the surface's pixels, whatever the design size in points.
TEST_P(Displays, FixTheScales)
{
    const Display& display = GetParam();
    director().view().setFrameSize(display.surface);
    director().view().setDesignSize(display.window);
    director().setContentScale(display.contentScale);
    EXPECT_EQ(currentDeviceType(), display.type);
    EXPECT_EQ(setPoint({1, 1}), Point(display.uiScale, display.uiScale));
    // The two conversions must undo each other, whatever the scale.
    EXPECT_EQ(setRealRectForItem(setRealRect({1, 2, 3, 4})), Rect(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(getSpecialScaleX(), display.specialScaleX);
    EXPECT_EQ(getFontSize(15), display.fontSize);
}

// One pixel separates type 4 from type 0 in the second and third rows. Type 0 at UI scale 2
// stretches by window width / 960, as in 1024 / 960, while at content scale 2 the factor stays 1.
// The font size is 15 * UI scale * content scale: the last row gives 15 * 2 * 1.5 = 45.
INSTANTIATE_TEST_SUITE_P(Core, Displays,
                         testing::Values(Display{{1280, 720}, {1138, 640}, 1, 3, 2, 1, 30},
                                         Display{{1280, 800}, {1024, 640}, 1, 4, 2, 1, 30},
                                         Display{{1279, 800}, {1024, 640}, 1, 0, 2, 1024 / 960.0f, 30},
                                         Display{{1136, 640}, {1136, 640}, 1, 0, 2, 1136 / 960.0f, 30},
                                         Display{{1136, 640}, {568, 320}, 2, 0, 1, 1, 30},
                                         Display{{960, 640}, {480, 320}, 2, 0, 1, 1, 30},
                                         Display{{1920, 1080}, {1138, 640}, 1, 4, 2, 1, 30},
                                         Display{{1280, 720}, {1138, 640}, 1.5f, 3, 2, 1, 45}));

TEST(TextFunctions, SplitAndSearch)
{
    std::vector<KXString> pieces{"kept"};
    // Pieces are appended, so "kept" survives. Empty pieces at either end are dropped but those in
    // the middle stay: "_a__b_" gives a, an empty piece and b. An empty separator adds nothing.
    splitString("_a__b_", "_", pieces);
    splitString("c--d", "--", pieces);
    splitString("e", "", pieces);
    EXPECT_THAT(pieces, ElementsAre("kept", "a", "", "b", "c", "d"));
    // An empty needle and a null text both count as not found, unlike std::string::find, which
    // finds an empty needle at 0.
    EXPECT_THAT((std::vector{strIndexOf("abcabc", "ca"), strIndexOf("abc", ""), strIndexOf(nullptr, "a")}),
                ElementsAre(2, -1, -1));
}

TEST(TextFunctions, WrapByUnitsAndCarryTheColour)
{
    // With a limit of 3, plain letters fill a first line of three and then one of two, while the
    // Chinese characters take three each time. A colour code uses up no room, and the one in force
    // at the break is repeated: *3 stands again before d. The last case ends in a cut UTF-8
    // sequence, whose bytes must stay together and must not be read past.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdef", "abc_de_f"},
        {"*12ab*3cd", "*12ab*3c_*3d"},
        {"一二三四五六七", "一二三_四五六_七"},
        {"一a二三", "一a二_三"},
        {"é😀é😀", "é😀é_😀"},
        {"ab\xe4\xb8", "ab\xe4\xb8_"},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(wrapMarkup(text, 3), wrapped);
}

TEST(PlaneGeometry, AnglesAndFans)
{
    EXPECT_FLOAT_EQ(getAngle({10, 0}, {0, 0}), 180);
    // Differences below one count as none. The exact direction (0.9, -10) would be about 275
    // degrees, yet 270 is expected; in the next line an almost level line to the right gives 360
    // and not 0.
    EXPECT_FLOAT_EQ(getAngle({0, 10}, {0.9, 0}), 270);
    EXPECT_FLOAT_EQ(getAngle({0, -0.5}, {10, 0}), 360);
    // From (1, 1) towards (4, 5) is (3, 4), of length 5. Stretched to 10 it becomes (6, 8), which
    // ends at (7, 9).
    EXPECT_LT((getAnglePoint2({4, 5}, 10, {1, 1}) - Point(7, 9)).length(), 0.001f);

    const Point apex(5, 5);
    // The 90 degrees are the whole opening, 45 to each side of the axis, so 40 is inside and 50
    // outside. Axes at 0, 1 and 359 make the difference cross the 0/360 seam, where a plain
    // subtraction would go wrong.
    for (const auto& [degrees, inside] : {std::pair{40, true}, {50, false}, {-40, true}, {-50, false}, {180, false}}) {
        for (const int axis : {0, 1, 100, 359})
            EXPECT_EQ(IsInFan(getAnglePoint(axis, 10, apex), apex, 0, 90, getAnglePoint(axis + degrees, 99, apex)),
                      inside)
                << axis << ' ' << degrees;
    }
}

using Support = CoreTest;

TEST_F(Support, ResourcesAreFoundByOneRule)
{
    EXPECT_EQ(_RES(nullptr, "x.png"), nullptr);
    // The files are written from the weakest place to the strongest, and each new one must win
    // over those before it. The stored name lacks the last letter of the requested one.
    for (const char* name : {"x.pn", "common/x.pn", "common/UIResource_HD/x.pn"}) {
        const std::string path = writeFile(name, "-");
        EXPECT_EQ(resourcePath("x.png"), path);
    }
    const std::string cut = writeFile("y.png.ba", "-"), whole = writeFile("y.png", "-");
    EXPECT_EQ(resourcePath("y.png.bak"), cut);
    EXPECT_EQ(resolveResource("y.png", true, true)->str(), whole);

    resourcePath("absent");
    // The log is copied after the first miss. The repeated miss and the optional lookup must add
    // nothing to it, so a missing name is reported once.
    const std::string log = loggedText();
    resourcePath("absent");
    optionalResourcePath("optional");
    EXPECT_TRUE(log.ends_with("resource not found: absent\n"));
    EXPECT_EQ(loggedText(), log);
}

TEST_F(Support, CachedImagesStayUntilDropped)
{
    const std::string shipped = writeImage("common/a.pn", Image(4, 4)), saved = writeImage("b.png", Image(4, 4));
    // No file exists for c.png; caching it must do no harm to the other two.
    for (const char* name : {"a.png", "b.png", "c.png"})
        CacheImg(name);
    step();
    // Nothing on screen uses the images, so only the cache's own hold keeps them through
    // removeUnused(). delAllCacheImg() has to give up that hold and drop the textures.
    textureCache().removeUnused();
    EXPECT_TRUE(textureCache().find(shipped) && textureCache().find(saved));
    delAllCacheImg();
    EXPECT_FALSE(textureCache().find(shipped) || textureCache().find(saved));
}

TEST_F(Support, NumbersAreCutFromTheirStrip)
{
    Image strip(12 * 10, 20);
    for (int x = 0; x < strip.width; ++x) {
        for (int y = 0; y < strip.height; ++y)
            strip.at(x, y) = Color(x / 10 * 20, 255, 0);
    }
    writeImage("digits.pn", strip);

    EXPECT_EQ(getNumImage("absent.png", 1, 10, 20), nullptr);
    EXPECT_EQ(getNumImage("digits.png", 0, 10, 20, NumberSymbol::First)->children().size(), 1u);
    EXPECT_EQ(show(getNumImage("digits.png", 305, 10, 20, NumberSymbol::Second), {100, 100})->getContentSize(),
              Size(24, 20));
    const Image shot = screenshot();
    std::vector<int> cells;
    // The sample points are 8 apart although a cell is 10 wide, as neighbouring glyphs overlap.
    // Cell 11 is the Second symbol, followed by the digits 3, 0 and 5.
    for (const int x : {97, 105, 113, 121})
        cells.push_back(pixelAt(shot, {x, 110}).r / 20);
    EXPECT_THAT(cells, ElementsAre(11, 3, 0, 5));
}

TEST_F(Support, EffectNodesReleaseAHandlerThatTheyCannotUse)
{
    writeImage("glow.pn", Image(4, 4));
    const std::size_t handlers = lua::handlerCount();
    EXPECT_NE(systemEffectNode(EffectNodeKind::Image, "glow.png", recordingHandler("done"))->getChildByTag(1), nullptr);
    EXPECT_THAT(systemEffectNode(EffectNodeKind::Animation, "", recordingHandler("done"), 987, 654)->children(),
                IsEmpty());
    // Both calls were given a handler that has no effect to report on. The count must be back at
    // its start, or each such node would leak a Lua reference.
    EXPECT_EQ(lua::handlerCount(), handlers);
}

TEST_F(Support, AMeteorTakesItsEndSizeFromTheSpinKeys)
{
    writeImage("spark.pn", Image(4, 4));
    writeFile("meteor.plist",
              R"(<plist><dict><key>maxParticles</key><integer>20</integer><key>particleLifespan</key><real>4</real>
        <key>rotationEnd</key><real>9</real><key>finishParticleSize</key><real>1</real><key>sourcePositionx</key><real>3</real></dict></plist>)");
    EXPECT_EQ(createParticleMeteor("meteor.plist", "absent.png"), nullptr);
    const ParticleSystem* meteor = createParticleMeteor("meteor.plist", "spark.png");
    ASSERT_NE(meteor, nullptr);
    // rotationEnd (9) ends up as the end size, and finishParticleSize (1) is passed over. The
    // emission rate is 20 particles / 4 seconds = 5, and the missing y position counts as 0.
    EXPECT_EQ(meteor->settings().endSize.mean, 9);
    EXPECT_EQ(meteor->settings().emissionRate, 5);
    EXPECT_EQ(meteor->settings().blend, Blend::additive());
    EXPECT_EQ(meteor->getPosition(), Point(3, 0));
}

TEST_F(Support, ScriptsGetIconsColoursAndWrappedText)
{
    // Every expression goes through the Lua binding, so nil and wrong types are covered too: pcall
    // must report false for a number in place of a node. The last expression chains its calls with
    // "or", which works because the two setters return nothing true.
    const std::pair<const char*, const char*> cases[] = {
        {"select(2, getSkillTypeImage(203, 0))", "5021616"},
        {"getSkillTypeImage(203, 0).origin.x", "84"},
        {"ImagePointer(5001616, 2).origin.x", "112"},
        {"getImgIconPagth(12, true):getData()", "item/12.png"},
        {"colorOrange().a", "123"},
        {"getFontSize(20)", "40"},
        {"getNodePostion(nil).x", "0"},
        {"KXListBoxInitWithWidthHeight(nil, 1, 1)", "nil"},
        {"getBoxWithWidthHeight(-5, 2e9) ~= nil", "true"},
        {"cutDownText(2, 'abc'):getData() .. cutDownText(2, nil):getData()", "ab"},
        {"tolua.type(getRunningScene())", "KXBaseScene"},
        {"pcall(setItemBtnTitle, 1, KXNode:node())", "false"},
        {"LuaReCall:getSingleton():setText('abcd') or setStringLine(3) or LuaReCall:getSingleton():getszText()",
         "abc_d"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(evalLua(expression), value) << expression;
    EXPECT_THAT((std::vector<int>{getChatIconIndex(10), getChatIconIndex(3099), getChatIconIndex(3100),
                                  getChatIconIndex(5100), getChatIconIndex(7100)}),
                ElementsAre(10, 1, 0, 3, 188));
}

TEST_F(Support, MusicIsRememberedWhileSwitchedOff)
{
    writeFile("common/Audio/tune.mp3", "-");
    writeFile("common/Audio/ping.mp3", "-");
    setBackGroundMusicEnable(false);
    setEffectMusicEnable(false);
    playBackgroundMusic("tune.mp3");
    // An empty name must not erase the remembered tune, which starts once music is switched on
    // again. Effects are not remembered: the ping asked for while off never sounds.
    playBackgroundMusic("");
    EXPECT_EQ(playEffectMusic("ping.mp3"), 0u);
    EXPECT_THAT(playedSounds(), IsEmpty());

    setBackGroundMusicEnable(true);
    setEffectMusicEnable(true);
    EXPECT_NE(playEffectMusic("ping.mp3"), 0u);
    EXPECT_EQ(playEffectMusic("absent.mp3"), 0u);
    EXPECT_THAT(playedSounds(), ElementsAre("tune.mp3", "ping.mp3"));
}

TEST_F(Support, VolumeFilesKeepTheirValue)
{
    const std::string path = files::writablePath() + "volume";
    // A missing file yields the default 0.5 and is created with it. The value is kept in tenths as
    // a four-byte little-endian integer, so 7 is read as 0.7 and the file stays as it was.
    EXPECT_EQ(InitMusicVolume(path.c_str()), 0.5f);
    EXPECT_EQ(files::read(path), "\5\0\0\0"s);
    writeFile("volume", "\7\0\0\0"s);
    EXPECT_EQ(InitMusicVolume(path.c_str()), 0.7f);
    EXPECT_EQ(files::read(path), "\7\0\0\0"s);
}

TEST_F(Support, TheInstallerIsDeletedAfterThreeAttemptsOrOnceItHasRun)
{
    int deletions = 0;
    java::setAnswer("com/morvel/zq/kxUpdateApk", "delApk", [&](auto&) { return ++deletions; });
    // Each round asks for deletion before it counts another attempt, so the third round still sees
    // two. Only the call after the loop finds three and deletes.
    for (int attempts = 0; attempts < 3; ++attempts) {
        delApk();
        upDateApk();
    }
    EXPECT_EQ(deletions, 0);
    delApk();
    EXPECT_EQ(deletions, 1);

    // Two little-endian integers: 0x0528, which is 1320, and 1. Deletion follows although the
    // second number is far from three. The next upDateApk() stores 1321 and again 1.
    writeFile("ver", "\x28\x05\0\0\1\0\0\0"s);
    delApk();
    EXPECT_EQ(deletions, 2);
    upDateApk();
    EXPECT_EQ(files::read("ver"), "\x29\x05\0\0\1\0\0\0"s);
}

} // namespace
