/*
 * Checks how look face numbers lead to animations. The first tests need no files: they compare the
 * parts that LookfaceObject and ZrLookfaceParser derive from a number. The others write property
 * lists and frames, then question the LookfaceParser singleton before and after it reads its
 * lists, because it answers from fallbacks until getLookFaceDict() or getAniOffserDict() is
 * called.
 */
#include "Animation/AnimationTest.h"

#include "Armature/Lookface/LookfaceParser.h"
#include "Armature/Lookface/ZrLookfaceParser.h"

using namespace engine;

namespace {

TEST(LookfaceIds, DigitsNameThePlayerAndTheAnimationGroup)
{
    struct Case {
        int id;
        bool alternate;
        std::array<int, 5> sexRaceProfessionGroupIndex;
    };
    // In 102315 the leading 1 matches the sex, the 3 the profession and the final 5 the race. The
    // alternate flag moves the group from 101000 to 102000, 712345 keeps its first four digits as
    // group, 800001 is its own group, and 512345 yields zeros throughout.
    for (const Case& c : {Case{102315, false, {1, 5, 3, 101000, 0}}, Case{202215, false, {2, 5, 2, 101000, 2}},
                          Case{102215, true, {1, 5, 2, 102000, 0}}, Case{712345, false, {0, 0, 0, 7123, 0}},
                          Case{800001, false, {0, 0, 0, 800001, 0}}, Case{512345, false, {}}}) {
        const LookfaceObject face(c.id, c.alternate);
        const std::array<int, 5> found{face.getRoleSex(), face.getRoleRace(), face.getRoleProfession(),
                                       face.getAnimationGroupId(), face.getAnimationIndex()};
        EXPECT_EQ(found, c.sexRaceProfessionGroupIndex) << c.id;
    }
}

TEST(LookfaceIds, BattleAnimationsAreNumberedByFaceActionAndRow)
{
    // A two-digit action follows the face times 100, a three-digit one the face times 1000. Face
    // 250 with direction 2 and action 16 gives 25000 + 16 + 2 = 25018, but the direction is not
    // added for every action: 71 with direction 1 stays 71.
    constexpr std::array<unsigned, 5> kCases[]{// look face, direction, action, group, index
                                               {1300, 0, 126, 130061, 1300130}, {1400, 7, 116, 1400106, 1400117},
                                               {1300, 1, 71, 130000, 130071},   {250, 2, 16, 25011, 25018},
                                               {250, 1, 111, 250111, 250111},   {250, 9, 36, 25001, 25045}};
    for (const auto& [face, direction, action, group, index] : kCases) {
        const auto id = ZrLookfaceParser::battleAnimationId(face, direction, action);
        EXPECT_EQ(id.group, group);
        EXPECT_EQ(id.index, index);
    }
}

class Lookface : public AnimationTest {
public:
    /// The tests tell their animations apart by length.
    static unsigned lengthOf(const KXAnimation* animation) { return animation ? animation->getFramesCount() : 0; }

    LookfaceParser& parser = *LookfaceParser::getSingleton();
};

TEST_F(Lookface, TheListComesFirstThenTheIdThenTheStandIn)
{
    writeFile("common/ani/dat/LookFace.plist",
              propertyListXml(dictionaryXml({{"900", {{"0", "7_55"}, {"1", "7_55"}}}})));
    // The three sources have 1, 2 and 3 frames, so a length tells which one answered.
    writeFrames("plist", 55, 7, {4, 4}, 1);
    writeFrames("id", 9, 10, {4, 4}, 2);
    writeFrames("plist", 1100, 1118, {4, 4}, 3);

    EXPECT_EQ(lengthOf(parser.getAnimationByLookFaceAndIndex(900)), 2u);
    parser.getLookFaceDict();
    EXPECT_EQ(lengthOf(parser.getAnimationByLookFaceAndIndex(900)), 1u);
    EXPECT_EQ(lengthOf(parser.getAnimationByLookFaceAndIndex(900, 5)), 2u);
    EXPECT_EQ(lengthOf(parser.getAnimationByLookFaceAndIndex(900, 7)), 3u);
    EXPECT_FALSE(parser.getAnimationByLookFaceAndIndex(900, 7, false));

    EXPECT_FALSE(parser.getStandAnimation(900, 55, 7, 0));
    // The calls that find something pass the pair in opposite order, 7 then 55 for standing and 55
    // then 7 for moving.
    EXPECT_TRUE(parser.getStandAnimation(900, 7, 55, 1)->getTransMirror());
    EXPECT_FALSE(parser.getMoveAnimation(900, 55, 7, 0, 0));
    EXPECT_TRUE(parser.getMoveAnimation(900, 55, 7, 0, 1));
}

TEST_F(Lookface, EffectSettingsAreUnpackedOrTakeTheirDefaults)
{
    writeFile("common/ani/dat/specialAniCfg.plist",
              propertyListXml(dictionaryXml({{"1", {{"offset", "26045030"}, {"FPS", "12"}, {"960scacle", "1.5_2"}}},
                                             {"2", {{"offset", "3045030"}, {"960scacle", "1_2_3"}}},
                                             {"3", {{"offset", "1"}}}})));
    EXPECT_EQ(parser.getEffectFPS(1), 20);
    EXPECT_EQ(parser.getOffSetPoint(1), Point());

    parser.getAniOffserDict();
    EXPECT_EQ(parser.getEffectScaleType(1), 2);
    // In both offsets 045 and 030 come back as 90 and 60, while the digit before them, 6 or 3,
    // goes with the sign of y.
    EXPECT_EQ(parser.getOffSetPoint(1), Point(-90, -60));
    EXPECT_EQ(parser.getOffSetPoint(2), Point(-90, 60));
    EXPECT_EQ(parser.getEffectFPS(1), 12);
    EXPECT_EQ(parser.getEffectScaleValue(1), Point(1.5, 2));
    // A scale needs two parts; "1_2_3" has three and is ignored.
    EXPECT_FALSE(parser.isNeedScale(2));
    EXPECT_FALSE(parser.isNeedChangeDir(1));
    EXPECT_TRUE(parser.isNeedChangeDir(3));
}

} // namespace
