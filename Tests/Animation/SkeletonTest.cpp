/*
 * Builds armatures from JSON, plays them in a scene and checks the result by bounding boxes,
 * pixels and draw calls. A test usually calls build, then show, which starts the first movement,
 * adds the armature and makes one step, so that bones have their poses before anything is
 * measured. The plain sprites measure 20 by 20 and the armature stands at (200, 200) by default,
 * from which the expected coordinates follow.
 */
#include "Animation/AnimationTest.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/ParticleSystem.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Supplies the movement and the first step that the tests share. showing gives every listed bone a
// track with the same keys; a bone left out has no track, which some tests rely on.
class Skeleton : public AnimationTest {
public:
    /// A movement that shows each of the bones with its first display.
    static std::string showing(const std::vector<std::string>& bones, const std::string& key = "{}")
    {
        std::vector<std::string> tracks;
        for (const std::string& bone : bones)
            tracks.push_back(trackJson(bone, key));
        return movementJson("show", 30, true, tracks);
    }

    void show(Armature* armature, Point at = {200, 200})
    {
        armature->setPosition(at);
        // The first movement in the armature's list is played, so tests with several movements
        // must put the one they want to start with first.
        armature->getAnimation()->playWithIndex(0);
        scene().addChild(armature);
        step();
    }
};

TEST_F(Skeleton, ChildrenFollowTheTurnAndScaleOfTheirParent)
{
    // The child is listed before its parent on purpose: the order in the file must not matter.
    const auto armature = build("a",
                                {spriteBoneJson("hand", {"blue"}, R"(,"parent":"arm","x":30)"),
                                 spriteBoneJson("arm", {"red"}, R"(,"kX":1.5707964,"kY":-1.5707964,"cX":2,"cY":2)")},
                                {showing({"arm", "hand"})});
    show(armature);

    // The arm is doubled to 40 and spans 180 to 220. The quarter turn sends the hand's offset of
    // 30 downwards, and the scale makes it 60, so the hand is centred on y = 140 and begins at
    // 120. The height is 220 - 120 = 100.
    const Rect box = armature->boundingBox();
    EXPECT_NEAR(box.minX(), 180, 1e-3);
    EXPECT_NEAR(box.minY(), 120, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
    EXPECT_EQ(renderer().drawCalls(), 1u);
    const Image shot = screenshot();
    EXPECT_EQ(pixelAt(shot, {200, 200}), kRed);
    EXPECT_EQ(pixelAt(shot, {200, 140}), kBlue);
}

TEST_F(Skeleton, KeyFramesSetDepthBlendAndColour)
{
    const auto with = [](const std::string& name, const std::string& redKey) {
        return movementJson(name, 30, true, {trackJson("red", redKey), trackJson("blue", "{}")});
    };
    // Blue has a depth of 1 from its bone and red has 0. A key's depth of 2 lifts red above blue,
    // while the empty key leaves it below.
    const auto armature = build("a", {spriteBoneJson("red", {"red"}), spriteBoneJson("blue", {"blue"}, R"(,"z":1)")},
                                {with("below", "{}"), with("above", R"({"z":2})"),
                                 with("added", R"({"z":2,"bd_dst":1})"), with("dim", R"({"z":2,"color":{"r":128}})")});
    show(armature);
    const auto colourOf = [&](const char* movement) {
        armature->getAnimation()->play(movement);
        step();
        return pixelAt(screenshot(), {200, 200});
    };
    EXPECT_EQ(colourOf("below"), kBlue);
    EXPECT_EQ(colourOf("dim"), Color(128, 0, 0));
    // Played after "dim" to show that the darker tint does not linger once a key names no colour.
    EXPECT_EQ(colourOf("above"), kRed);
    // Red is added to the blue beneath it, which gives magenta. This movement comes last because
    // the draw call count below belongs to it: the change of blending splits the batch in two.
    EXPECT_EQ(colourOf("added"), Color(255, 0, 255));
    EXPECT_EQ(renderer().drawCalls(), 2u);

    Bone* blue = armature->getBone("blue");
    blue->setOpacity(102);
    EXPECT_EQ(blue->getDisplayRenderNode()->displayedTint().a, 102);
    armature->setOpacity(51);
    // Multiplying the two would give 102 * 51 / 255, about 20, so 51 shows that they are not
    // combined.
    EXPECT_EQ(blue->getDisplayRenderNode()->displayedTint().a, 51) << "the armature's replaces the bone's own";
}

TEST_F(Skeleton, NestedArmaturesAndParticlesRideOnTheirBones)
{
    build("inner", {spriteBoneJson("b", {"blue"}, R"(,"x":30)")}, {showing({"b"})});
    writeFile(
        "common/ani/armature/outer/spray.plist",
        propertyListXml("<dict><key>maxParticles</key><integer>60</integer><key>particleLifespan</key><real>1</real>"
                        "<key>duration</key><real>-1</real>"
                        "<key>textureFileName</key><string>outer0.pn</string></dict>"));
    const auto armature = build(
        "outer",
        {boneJson("carrier", R"(,"y":50,"display_data":[{"displayType":1,"name":"inner"}])"),
         boneJson("nozzle", R"(,"x":-70,"display_data":[{"displayType":2,"plist":"spray.plist"}])")},
        {movementJson("m", 30, false, {trackJson("carrier", R"({},{"fi":29,"y":50})"), trackJson("nozzle", "{}")})});
    show(armature);
    step(30);

    // The carrier's own y of 50 and the last key's 50 add up to 200 + 100 = 300, and the inner
    // bone adds 30 to x.
    EXPECT_EQ(pixelAt(screenshot(), {230, 300}), kBlue);
    const auto* spray = dynamic_cast<ParticleSystem*>(armature->getBone("nozzle")->getDisplayRenderNode());
    ASSERT_TRUE(spray);
    // Sixty particles that live one second mean 60 a second. At 60 steps a second, the 31 steps
    // made so far give about 31.
    EXPECT_NEAR(spray->particleCount(), 31, 2);
    EXPECT_NEAR(spray->convertToWorldSpace({}).x, 130, 1e-3);
}

TEST_F(Skeleton, TheOldestFilesPlaceSkinsByTheBindPoseAndBonesByTheirKeys)
{
    // A key in version 0.2 holds the bone's whole position, so x is 40 and not 5 + 40. The skin is
    // then set off by the bone's own 5, which puts the picture's centre at 45. The armature is
    // never shown, so it still stands at the origin.
    const auto armature =
        build("a", {spriteBoneJson("b", {"red"}, R"(,"x":5)")}, {showing({"b"}, R"({"x":40})")}, "0.2");
    EXPECT_EQ(armature->getBone("b")->getWorldInfo().x, 40);
    EXPECT_NEAR(armature->boundingBox().center().x, 45, 1e-3);
}

TEST_F(Skeleton, FaultyDataCostsOnlyThePartsThatItConcerns)
{
    // One picture is missing, two bones name each other as parent, and one bone shows the very
    // armature it belongs to. The last two would recurse without end if they were followed
    // blindly.
    const auto armature = build("a",
                                {spriteBoneJson("good", {"red"}), spriteBoneJson("lost", {"absent"}),
                                 boneJson("hen", R"(,"parent":"egg")"), boneJson("egg", R"(,"parent":"hen")"),
                                 boneJson("self", R"(,"display_data":[{"displayType":1,"name":"a"}])")},
                                {showing({"good", "lost", "hen", "self"})});
    show(armature);
    EXPECT_THAT(loggedText(), HasSubstr("skin == NULL textureName:a_absent"));
    EXPECT_EQ(armature->getBoneDic().size(), 5u);
    // All five bones remain, but only "good" adds to the box.
    EXPECT_EQ(armature->boundingBox(), Rect(190, 190, 20, 20));
    EXPECT_TRUE(Armature::create("unknown")->boundingBox().isEmpty());
}

TEST_F(Skeleton, ABoneThatIsBrokenOffTakesItsDescendantsAlongAndMayOutliveTheArmature)
{
    auto armature =
        build("a",
              {spriteBoneJson("hull", {"red"}), spriteBoneJson("mast", {"red"}, R"(,"parent":"hull","y":20)"),
               spriteBoneJson("flag", {"blue"}, R"(,"parent":"mast","y":20)")},
              {showing({"hull", "mast", "flag"}, R"({},{"fi":29})")});
    show(armature);
    const Ref<Bone> mast = armature->getBone("mast");
    mast->removeFromParent(true);
    // Forty steps pass the end of the 30 frames, so a movement that starts over would have had its
    // chance to bring the lost bones back.
    step(40);
    EXPECT_EQ(armature->boundingBox(), Rect(190, 190, 20, 20));
    // The armature still finds the flag by name, though it no longer counts for the box.
    EXPECT_TRUE(armature->getBone("flag")->getColliderBodyList().empty());

    armature->removeFromParentAndCleanup();
    armature.reset();
    step();
    // The test's own reference keeps the mast alive. Its pointer back to the armature must be
    // cleared, or it would dangle here.
    EXPECT_EQ(mast->getArmature(), nullptr);
}

TEST_F(Skeleton, BonesAndDisplaysCanBeRearrangedByHand)
{
    const auto armature =
        build("a", {spriteBoneJson("left", {"red", "blue"}, R"(,"x":-50)"), boneJson("right", R"(,"x":50)")},
              {showing({"left", "right"}, R"({},{"fi":9},{"fi":29})")});
    Bone* extra = Bone::create("extra");
    // The movement has no track for this bone, and without the flag it would take the display
    // away.
    extra->setIgnoreMovementBoneData(true);
    armature->addBone(extra, "left");
    const auto red = makeRef<SpriteDisplayData>();
    red->name = "a_red.png";
    red->skin.y = 40;
    extra->addDisplay(*red, 0);
    extra->changeDisplayWithIndex(0, false);
    // The bone starts under "left" and moves to "right", so its picture belongs at 200 + 50 and,
    // with the skin's 40, at y = 240.
    armature->changeBoneParent(extra, "right");
    show(armature);
    armature->getBone("left")->changeDisplayWithName("a_blue.png", true);
    // Fifteen steps pass the key at frame 9, which would otherwise put the first display back.
    step(15);

    const Image shot = screenshot();
    EXPECT_EQ(pixelAt(shot, {250, 240}), kRed);
    EXPECT_EQ(pixelAt(shot, {150, 200}), kBlue) << "a forced display outlasts key frames";
    armature->removeBone(extra, true);
    // With the extra bone gone only "left" shows anything, 20 wide around x = 150.
    EXPECT_EQ(armature->boundingBox(), Rect(140, 190, 20, 20));
}

TEST_F(Skeleton, ABoneTakesOverOnlyADisplayManagerMadeForIt)
{
    const auto armature = build("a", {spriteBoneJson("left", {"red"}, R"(,"x":-50)"), boneJson("right", R"(,"x":50)")},
                                {showing({"left", "right"})});
    show(armature);
    Bone* left = armature->getBone("left");
    Bone* right = armature->getBone("right");
    // A manager is bound to its bone when it is constructed, so this one can serve "right" alone.
    auto manager = std::make_unique<DisplayManager>(*right);
    const auto blue = makeRef<SpriteDisplayData>();
    blue->name = "a_blue.png";
    manager->addDisplay(*blue, 0);
    manager->changeDisplayWithIndex(0, false);

    // This manager was made for the other bone and must be refused: "left" keeps its red picture.
    left->setDisplayManager(std::make_unique<DisplayManager>(*right));
    right->setDisplayManager(std::move(manager));
    step();
    EXPECT_EQ(right->getDisplayManager()->getCurrentDisplayIndex(), 0);
    const Image shot = screenshot();
    EXPECT_EQ(pixelAt(shot, {150, 200}), kRed);
    EXPECT_EQ(pixelAt(shot, {250, 200}), kBlue);
    EXPECT_EQ(renderer().drawCalls(), 1u);
}

} // namespace
