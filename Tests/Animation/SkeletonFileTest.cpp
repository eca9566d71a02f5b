/*
 * Decodes small skeleton files given as JSON text and checks the records that come out. It covers
 * scaling, defaults, the repairs that depend on the file's version, and input of the wrong shape.
 * Two further tests work on the records alone: copying one display onto another, and the
 * difference between two poses.
 */
#include "Armature/Data/SkeletonFile.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::Field;

namespace {

// Wraps the keys in the smallest file that holds them, one movement "m" with one bone "b", and
// returns its frames. The version is pasted in as a bare JSON number because the decoder chooses
// its repairs by it.
std::vector<FrameData> decodeKeys(const std::string& version, const std::string& keys)
{
    const auto file = decodeSkeletonFile(R"({"armature_data":[{"version":)" + version + R"(}],"animation_data":[
        {"mov_data":[{"name":"m","mov_bone_data":[{"name":"b","frame_data":[)" +
                                             keys + "]}]}]}]}",
                                         "");
    return file->animations.at(0)->getMovement("m")->getMovementBoneData("b")->frames;
}

TEST(SkeletonFile, ReadsScaledPosesDisplaysContoursAndSheets)
{
    const auto file = decodeSkeletonFile(R"({"content_scale":2,
        "armature_data":[{"name":"a","version":1.1,"bone_data":[{"name":"b","x":3,"z":4,"color":{"r":9},
            "display_data":[{"name":"s.png","skin_data":[{"y":5,"kY":0}]},{"displayType":2,"plist":"p.plist"}]}]}],
        "texture_data":[{"name":"s","contour_data":[{"vertex":[{"x":1},{"x":2},{"x":3}]}]}],
        "config_file_path":["a.0.png","plain",null,"late.png"]})",
                                         "folder/");
    ASSERT_TRUE(file);
    const BoneData& bone = *file->armatures.at(0)->getBoneData("b");
    EXPECT_EQ(bone.x, 6);
    EXPECT_EQ(bone.zOrder, 4);
    EXPECT_EQ(bone.getColor(), Color(9, 255, 255));
    ASSERT_EQ(bone.displays.size(), 2u);
    const auto* sprite = dynamic_cast<const SpriteDisplayData*>(bone.displays[0].get());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->skin.y, 10);
    // The skin gives no kX, and the default here is 1, whereas the kY that is given as 0 stays 0.
    EXPECT_EQ(sprite->skin.skewX, 1);
    EXPECT_EQ(sprite->skin.skewY, 0);
    EXPECT_TRUE(dynamic_cast<const ParticleDisplayData*>(bone.displays[1].get()));
    EXPECT_EQ(bone.displays[1]->name, "folder/p.plist");
    EXPECT_EQ(file->textures.at(0)->pivot, Point());
    // Vertices come out in reverse order and without the content scale: 1, 2, 3 become 3, 2, 1.
    EXPECT_THAT(file->textures.at(0)->contours.at(0).vertices,
                ElementsAre(ContourVertex2{3, 0}, ContourVertex2{2, 0}, ContourVertex2{1, 0}));
    // Only the last extension is cut off, so "a.0.png" keeps its ".0". The null ends the list,
    // which is why "late.png" is absent.
    EXPECT_THAT(file->sheets, ElementsAre("folder/a.0", "folder/plain"));
}

TEST(SkeletonFile, OldVersionsAreBroughtUpToDate)
{
    const auto id = [](int frame) { return Field(&FrameData::frameId, frame); };
    // Version 0.2 places keys by the durations before them and ignores "fi": 0, then 0 + 3 = 3,
    // then a closing key at 3 + 5 = 8.
    EXPECT_THAT(decodeKeys("0.2", R"({"dr":3,"fi":7},{"dr":5})"), ElementsAre(id(0), id(3), id(8)));

    // From 3 to -3 is a turn of 6, more than half a circle. Before 1.0 the earlier key is moved by
    // a whole turn, to about -3.283, to leave a short way.
    const std::string acrossTheSeam = R"({"kX":3,"color":{"a":1}},{"fi":5,"kX":-3})";
    EXPECT_NEAR(decodeKeys("0.9", acrossTheSeam)[0].skewX, 3 - 2 * kPi, 1e-5);
    EXPECT_EQ(decodeKeys("1.0", acrossTheSeam)[0].skewX, 3);
    EXPECT_FALSE(decodeKeys("1.0", acrossTheSeam)[0].usesColor);
    EXPECT_TRUE(decodeKeys("1.1", acrossTheSeam)[0].usesColor);
}

TEST(SkeletonFile, MembersOfAWrongTypeReadAsTheirDefault)
{
    const auto keys = decodeKeys("1.1", R"({"x":"far","cX":[],"dI":1.5,"evt":7,"twEP":{},"tweenFrame":1},3)");
    // The bare 3 is no object but still counts as a key.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].x, 0);
    EXPECT_EQ(keys[0].scaleX, 1);
    EXPECT_EQ(keys[0].displayIndex, 0);
    EXPECT_EQ(keys[0].event, "");
    EXPECT_FALSE(keys[0].isTween);

    EXPECT_FALSE(decodeSkeletonFile("{\"armature_data\":[", ""));
    EXPECT_FALSE(decodeSkeletonFile(std::string(100'000, '['), ""));
    // Valid JSON whose root is no object gives an empty file, while text that cannot be parsed
    // gives none at all.
    EXPECT_TRUE(decodeSkeletonFile("[1]", "")->armatures.empty());
}

TEST(DisplayRecord, ASpriteTakesTheSkinOnlyFromAnotherSprite)
{
    const auto source = makeRef<SpriteDisplayData>();
    source->name = "a.png";
    source->skin.x = 7;
    const auto copy = makeRef<SpriteDisplayData>();
    copy->copy(*source);
    EXPECT_EQ(copy->name, "a.png");
    EXPECT_EQ(copy->skin.x, 7);

    const auto nested = makeRef<ArmatureDisplayData>();
    nested->name = "inner";
    // A display of another kind passes on its type and name, so the skin keeps the 7 from before.
    copy->copy(*nested);
    EXPECT_EQ(copy->type, DisplayType::Armature);
    EXPECT_EQ(copy->name, "inner");
    EXPECT_EQ(copy->skin.x, 7);
}

TEST(PoseDifference, TakesTheShorterWayOnlyWhenLimitedAndAddsWholeTurns)
{
    BaseData difference;
    // The plain difference is -3 - 3 = -6. Limited to half a circle it becomes -6 + 2 * pi, about
    // 0.283.
    difference.subtract({.skewX = 3}, {.skewX = -3}, true);
    EXPECT_NEAR(difference.skewX, 0.283, 1e-3);
    difference.subtract({.skewX = 3}, {.skewX = -3}, false);
    EXPECT_EQ(difference.skewX, -6);
    difference.subtract({}, {.tweenRotate = 1}, true);
    EXPECT_FLOAT_EQ(difference.skewX, 2 * kPi);
    EXPECT_FLOAT_EQ(difference.skewY, -2 * kPi);
}

} // namespace
