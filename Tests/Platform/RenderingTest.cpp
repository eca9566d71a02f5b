/*
 * Draws scenes with known contents and compares pixels, whole pictures, draw-call counts and cache
 * contents with worked-out values. The fixture runs an empty scene, place() positions a node and
 * adds it, and a step or a screenshot draws the tree. The two-coloured flag shows which way up,
 * turned or cut a picture is. Tests of text and glyphs call the encoding and font functions
 * directly.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Core/Encoding.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "KX/KXNineSliceSprite.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed(255, 0, 0), kGreen(0, 255, 0), kBlack = Color::black();

// The paint function starts empty, and calling an empty std::function throws, so it must be set
// before the first draw.
struct Canvas : Node {
    std::function<void()> paint;
    void draw() override { paint(); }
};

class Rendering : public EngineTest {
protected:
    Rendering() { director().runScene(scene); }

    template <class N> N* place(N* node, Point at)
    {
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }

    /// 40 x 40, red above green.
    std::string writeFlag()
    {
        Image image(40, 40, kGreen);
        std::fill_n(image.pixels.begin(), 40 * 20, kRed);
        return writeImage("flag.pn", image);
    }

    Scene* scene = makeAutoreleased<Scene>();
};

TEST_F(Rendering, ASceneLooksTheSameAfterTheContextIsLost)
{
    // This line writes flag.pn, so it must come before the others that load it by name.
    place(Sprite::fromFile(writeFlag()), {100, 100});
    place(Sprite::fromFile("flag.pn"), {200, 100})->setOpacity(128);
    place(makeAutoreleased<ProgressTimer>(textureCache().addImage("flag.pn")), {300, 100})->setPercentage(30);
    place(makeAutoreleased<Sprite>(), {300, 400})
        ->setFrame(SpriteFrame::whole(font::renderText("Dive! 潜水艇\nSecond line", 32)));
    place(makeAutoreleased<Canvas>(), {})->paint = [] {
        // Nested scissors intersect: x 500 to 600 with 550 to 1050 leaves 550 to 600, and y stays
        // 100 to 200. The circle reaches past all four sides, so black at x 545 and y 205 is the
        // scissor's work.
        renderer().pushScissor({500, 100, 100, 100});
        renderer().pushScissor({550, 0, 500, 500});
        renderer().fillCircle({550, 150}, 200, kGreen);
        renderer().popScissor();
        renderer().popScissor();
    };
    // Red borders of 10 around a green middle, stretched to 120 x 60.
    Image frameImage(30, 30, kRed);
    for (int y = 10; y < 20; ++y)
        std::fill_n(frameImage.pixels.begin() + y * 30 + 10, 10, kGreen);
    auto* frame = KXNineSliceSprite::create(writeImage("frame.pn", frameImage),
                                            writeFile("frame.ini", "left=10\ntop=10\nright=10\nbottom=10"));
    ASSERT_NE(frame, nullptr);
    frame->resize({120, 60});
    place(frame, {700, 100});
    // Half way through its clockwise turn when the picture is taken, with red on the right.
    Sprite* turning = place(Sprite::fromFile("flag.pn"), {1000, 100});
    turning->runAction(act::rotateBy(1, 180));
    stepSeconds(0.5);

    const Image shot = screenshot();
    saveScreenshot("engine");
    // Opacity 128 over black leaves 255 * 128 / 255 = 128. A clockwise sweep of 30 percent, 108
    // degrees, passes (310, 110) but not (290, 110). The frame covers x 700 to 820, so 818 is in
    // its right border of 10.
    const std::pair<Point, Color> expected[] = {
        {{100, 110}, kRed},   {{100, 90}, kGreen},  {{200, 110}, {128, 0, 0}}, {{310, 110}, kRed},
        {{290, 110}, kBlack}, {{575, 150}, kGreen}, {{545, 150}, kBlack},      {{575, 205}, kBlack},
        {{705, 105}, kRed},   {{760, 130}, kGreen}, {{815, 155}, kRed},        {{700 + 118, 130}, kRed},
        {{990, 100}, kGreen}, {{1010, 100}, kRed},
    };
    for (const auto& [at, color] : expected)
        EXPECT_EQ(pixelAt(shot, at), color) << testing::PrintToString(at);
    EXPECT_GT(std::ranges::count(shot.pixels, Color::white()), 500);

    loseGlContext();
    renderer().contextLost();
    EXPECT_TRUE(screenshot().pixels == shot.pixels);
}

TEST_F(Rendering, QuadsOfOneTextureShareADrawCallAcrossNodes)
{
    writeFlag();
    // The two remainders give all 2000 sprites different places, and they are turned differently
    // too, yet one texture must mean one draw call.
    for (int index = 0; index < 2000; ++index)
        place(Sprite::fromFile("flag.pn"), {index % 1000, index % 600})->setRotation(static_cast<float>(index));
    step();
    EXPECT_EQ(renderer().drawCalls(), 1u);
}

TEST_F(Rendering, TextThatIsNotUtf8IsReadAsGb2312OrReplaced)
{
    // GB2312 has no emoji, so it becomes a question mark. A sequence cut after two of its three
    // bytes becomes one U+FFFD, as does half a surrogate pair.
    EXPECT_EQ(utf8ToGb2312("公告😀a"), "\xb9\xab\xb8\xe6?a");
    EXPECT_EQ(decodeText("\xb9\xab\xb8\xe6"), U"公告");
    EXPECT_EQ(decodeText("a\xe5\x85"), U"a\uFFFD");
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16("公😀")), "公😀");
    EXPECT_EQ(utf16ToUtf8(u"a\xD83D"), "a\uFFFD");
}

TEST_F(Rendering, GlyphRunsHaveOneCellACharacterWithinTheirTexture)
{
    std::string text = "a\n";
    for (int count = 0; count < 500; ++count)
        text += "艇";
    const font::GlyphRun run = font::renderGlyphs(text, 24);
    ASSERT_EQ(run.cells.size(), 502u);
    EXPECT_TRUE(run.cells[1].isLineBreak);
    EXPECT_EQ(run.cells.back().rect.size.width, 24);
    EXPECT_EQ(run.cells.back().rect.intersected(run.texture->bounds()), run.cells.back().rect);
}

TEST_F(Rendering, TheMemoryCacheDropsOnlyUnheldTexturesOldestFirst)
{
    // Room for one 40 x 40 texture of 4 bytes a pixel. As the held and the newest texture both
    // stay, those in use do not count against the limit.
    MemoryCache::initCacheSize(40 * 40 * 4);
    const Ref<Texture> held = textureCache().addImage(writeFlag());
    textureCache().addImage(writeImage("old.pn", Image(40, 40)));
    textureCache().addImage(writeImage("new.pn", Image(40, 40)));
    step();
    EXPECT_EQ(textureCache().find("flag.pn"), held);
    EXPECT_EQ(textureCache().find("old.pn"), nullptr);
    EXPECT_NE(textureCache().find("new.pn"), nullptr);
}

TEST_F(Rendering, ASheetsTrimmedFrameKeepsItsPlaceAndOutlivesTheSheet)
{
    writeFlag();
    writeFile("flag.plist", R"(<plist><dict><key>frames</key><dict><key>low.png</key><dict>
        <key>y</key><integer>20</integer><key>width</key><integer>40</integer><key>height</key><integer>20</integer>
        <key>offsetY</key><integer>80</integer><key>sourceHeight</key><integer>100</integer>
        </dict></dict></dict></plist>)");
    ASSERT_TRUE(spriteFrameCache().addSheet("flag.plist", "flag.pn"));
    // The sprite takes its frame before the sheet goes, and that frame keeps the texture alive.
    // The source is 100 high and centred on y 100, so it starts at 50, and the 20 kept rows lie at
    // 50 + 80 = 130 to 150.
    place(makeAutoreleased<Sprite>(), {100, 100})->setFrame(*spriteFrameCache().find("low.png"));
    spriteFrameCache().removeSheet("flag.plist");
    textureCache().removeAll();

    EXPECT_EQ(spriteFrameCache().find("low.png"), nullptr);
    const Image shot = screenshot();
    EXPECT_EQ(pixelAt(shot, {100, 140}), kGreen);
    EXPECT_EQ(pixelAt(shot, {100, 100}), kBlack);
}

TEST_F(Rendering, ParticlesStayBehindAMovingEmitterAndDieOnTime)
{
    ParticleSettings settings;
    settings.maxParticles = 1;
    settings.life = {1, 0};
    settings.startSize = settings.endSize = {20, 0};
    settings.startColor = settings.endColor = {{{1, 0}, {0, 0}, {0, 0}, {1, 0}}};
    settings.speed = {100, 0};
    const auto white = makeRef<Texture>(Image(1, 1, Color::white()));
    auto* system = place(makeAutoreleased<ParticleSystem>(settings, white), {100, 100});
    EXPECT_TRUE(system->addParticle());
    EXPECT_FALSE(system->addParticle());
    system->setPosition(500, 500);

    // At speed 100 half a second carries the particle from x 100 to 150, although its emitter has
    // moved. Its life of 1 s ends at frame 60; 30 + 31 is one past it.
    step(30);
    EXPECT_EQ(pixelAt(screenshot(), {150, 100}), kRed);
    step(31);
    EXPECT_EQ(system->particleCount(), 0u);
}

} // namespace
