/*
 * Checks tiles, nine-slice sprites and animations by the pixels they leave on screen, and by the
 * null that bad input gives. The fixture runs a scene with a canvas whose paint function a test
 * may replace, so objects that are not scene nodes can be drawn too. Tests write their images and
 * plists first, then load them through the shared cache or factory, and move time on with step(),
 * 60 frames to the second.
 */
#include "Engine/Graphics/TextureCache.h"
#include "KX/KXAnimationFactory.h"
#include "KX/KXNineSliceSprite.h"
#include "KX/KXTile.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite = Color::white(), kBlack = Color::black();

struct Canvas : Node {
    std::function<void()> paint = [] {};
    void draw() override { paint(); }
};

struct Counter : Object {
    void onComplete() { ++count; }
    int count = 0;
};

class Frames : public EngineTest {
protected:
    Frames()
    {
        auto* scene = makeAutoreleased<Scene>();
        scene->addChild(canvas);
        director().runScene(scene);
    }

    /// 40 x 40: red and green above blue and white.
    std::string writeQuarters(const std::string& name)
    {
        Image image(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                image.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
        }
        return writeImage(name, image);
    }

    /// Plays the quarters from the second on.
    KXAnimation* animation(int frameCount = 3)
    {
        writeQuarters("common/ani/plist/9.pn");
        // Frames count along the rows: 0 red, 1 green, 2 blue, 3 white. Starting at 1, the usual
        // three frames play green, blue, white, each for 0.1 s.
        writeFile("common/ani/plist/9.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
            <key>image</key><string>9.pn</string>
            <key>animations</key><dict><key>1</key><dict>
                <key>frameWidth</key><integer>20</integer><key>frameHeight</key><integer>20</integer>
                <key>firstFrame</key><integer>1</integer><key>fps</key><integer>10</integer>
                <key>frameCount</key><integer>)" + std::to_string(frameCount) +
                                                  "</integer></dict></dict></dict></plist>");
        return factory.generateAnimationFormPlist(9, 1, EnumFrameAnchorFoot);
    }

    Canvas* canvas = makeAutoreleased<Canvas>();
    KXAnimationFactory& factory = *KXAnimationFactory::getSingleton();
};

TEST_F(Frames, ATileHangsFromTheTopOfItsBoxAndIsNotStretched)
{
    KXTile tile(textureCache().addImage(writeQuarters("quarters.pn")), {0, 0, 40, 20});
    tile.setSize({200, 200});
    tile.setPosition({100, 30});
    tile.setTransform(KXTile::FlipHorizontally);
    canvas->paint = [&] { tile.draw(); };

    const Image shot = screenshot();
    // The tile's top lies at 200 - 30 = 170, so it covers x 100 to 140 and y 150 to 170. The flip
    // puts green on the left.
    EXPECT_EQ(pixelAt(shot, {110, 160}), kGreen);
    EXPECT_EQ(pixelAt(shot, {130, 160}), kRed);
    EXPECT_EQ(pixelAt(shot, {110, 145}), kBlack);
    EXPECT_EQ(pixelAt(shot, {145, 160}), kBlack);
}

TEST_F(Frames, ANineSliceKeepsItsBordersAndStretchesItsMiddle)
{
    const std::string image = writeQuarters("frame.pn");
    auto* frame = KXNineSliceSprite::create(image, writeFile("frame.ini", "left = 20\r\ntop=20\nright=5\nbottom=5"));
    ASSERT_NE(frame, nullptr);
    frame->resize({300, 200});
    canvas->addChild(frame);

    const Image shot = screenshot();
    // The borders keep their 20 pixels, so the colours meet at x 20 and y 200 - 20 = 180; plain
    // stretching would move that to x 150.
    EXPECT_EQ(pixelAt(shot, {17, 183}), kRed);
    EXPECT_EQ(pixelAt(shot, {23, 183}), kGreen);
    EXPECT_EQ(pixelAt(shot, {17, 177}), kBlue);
    EXPECT_EQ(pixelAt(shot, {23, 177}), kWhite);
    EXPECT_EQ(pixelAt(shot, {303, 100}), kBlack);

    // Missing entries and borders wider than the image, 30 + 30 against 40, must give null.
    for (const char* damaged : {"", "left=1\ntop=1\nright=1", "left=30\ntop=1\nright=30\nbottom=1"})
        EXPECT_EQ(KXNineSliceSprite::create(image, writeFile("frame.ini", damaged)), nullptr) << damaged;
}

TEST_F(Frames, AnAnimationAdvancesWithTimeAndStandsOnItsPosition)
{
    const Ref<KXAnimation> walk = animation();
    ASSERT_TRUE(walk);
    walk->setPosition({50, 70});
    walk->start();
    canvas->paint = [&] { walk->drawEx({100, 100}); };

    // Each turn takes 1 + 5 steps, 0.1 s, which is one animation frame. The feet stand at y 100 -
    // 70 = 30, so the picture covers 30 to 50.
    for (const Color expected : {kGreen, kBlue, kWhite, kGreen}) {
        step();
        const Image shot = screenshot();
        EXPECT_EQ(pixelAt(shot, {50, 40}), expected);
        EXPECT_EQ(pixelAt(shot, {50, 25}), kBlack);
        step(5);
    }
}

TEST_F(Frames, ASinglePlayCompletesOnceWithoutBeingDrawn)
{
    Counter completions;
    const Ref<KXAnimation> burst = animation();
    burst->setLoopCount(1);
    burst->setSelectorOnComplete(&completions, &Counter::onComplete);
    burst->start();

    // Three frames of 0.1 s end at step 18. The 30 steps after the 17 leave room for a second
    // completion to show.
    step(17);
    EXPECT_EQ(completions.count, 0);
    step(30);
    EXPECT_EQ(completions.count, 1);
    EXPECT_EQ(burst->getCurFrameIndex(), 2u);
}

TEST_F(Frames, MissingAndImpossibleAnimationsAreNull)
{
    // Four frames from index 1 would need index 4, but the image ends at 3.
    EXPECT_EQ(animation(4), nullptr);
    EXPECT_EQ(factory.generateAnimationFormPlist(9, 2), nullptr);
    EXPECT_EQ(factory.generateAnimationById(9, 1), nullptr);
}

TEST_F(Frames, PurgingDropsOnlyImagesThatNothingShows)
{
    Ref<KXAnimation> shown = animation();
    // The step empties the autorelease pool, so the Ref alone keeps the animation and its image in
    // use.
    step();
    factory.forceRemoveUnusedAnimation();
    EXPECT_NE(textureCache().find("common/ani/plist/9.pn"), nullptr);

    shown.reset();
    factory.forceRemoveUnusedAnimation();
    EXPECT_EQ(textureCache().find("common/ani/plist/9.pn"), nullptr);
}

} // namespace
