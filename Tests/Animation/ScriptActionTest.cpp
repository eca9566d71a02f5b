/*
 * Runs picture actions and Lua scripts on a stepped scene and checks what they leave behind. The
 * image tests load a red picture of 90 by 60 from a file written on the spot. The script tests
 * open the bindings and write the armature "unit" in their constructor, before any script can name
 * it. Scripts keep results in Lua globals, which the tests read back through evalLua.
 */
#include "Animation/AnimationTest.h"

#include "Armature/Actions/ImgeRect.h"
#include "Armature/Actions/KXImageTransparent.h"
#include "ScriptApi/ScriptExport.h"
#include "UI/Widgets/KXImage.h"

#include <tolua++.h>

using namespace engine;

namespace {

class ImageAction : public AnimationTest {
public:
    KXImage* newImage() { return KXImage::imageWithFile(writeImage("card.pn", Image(90, 60, kRed)).c_str()); }
};

TEST_F(ImageAction, AWipeShrinksThePictureByFramesAlongItsAxes)
{
    // After ten of 30 frames a third is gone: a height of 60 becomes 40, a width of 90 becomes 60.
    // The mode is cut, not rounded, since 1.9 rounded to 2 would shrink both axes.
    const std::pair<float, Size> sizeAfterTenSteps[]{{0, {90, 40}}, {1.9f, {60, 60}}, {2, {60, 40}}, {3, {90, 60}}};
    for (const auto& [mode, size] : sizeAfterTenSteps) {
        const Ref<KXImage> image = newImage();
        const auto wipe = Ref<ImgeRect>::adopt(ImgeRect::create(1, image, mode));
        scene().addChild(image);
        image->runAction(wipe);
        step(11);
        EXPECT_EQ(image->getContentSize(), size) << mode;
        step(25);
        EXPECT_EQ(image->contentRect().isEmpty(), mode != 3) << mode;
    }
}

TEST_F(ImageAction, AFadeNeverQuiteVanishesAndKeepsItsImageAlive)
{
    KXImage* image = newImage();
    // The picture is not added to the scene, so the running action has to hold it. Two steps leave
    // 1 - 2 * 0.3 = 0.4 of the alpha, and later steps stop at 0.01.
    scene().runAction(KXImageTransparent::create(1, image, 0.3f));
    step(2);
    EXPECT_NEAR(image->getImageColor().a, 0.4 * 255, 1);
    step(10);
    EXPECT_NEAR(image->getImageColor().a, 0.01 * 255, 1);
}

class AnimationScript : public AnimationTest {
public:
    AnimationScript()
    {
        tolua_scriptexport_open(lua::state());
        writeUnit("unit");
    }
};

TEST_F(AnimationScript, ANodeReportsItsMovementAndRunsASequenceUpToTheFirstNil)
{
    runLua(R"lua(
        calls = {}
        function note(...) table.insert(calls, table.concat({...}, ",")) end
        node = KXArmatureNode:createWithJsonFile("unit")
        node:retain()
        node:setTag(7)
        node:luaSetSelectorOnAnimationEvent(note)
        node:playWithName("hit"))lua");
    ASSERT_TRUE(await([&] { return evalLua("#calls") == "1"; }));
    lua_getglobal(lua::state(), "node");
    scene().addChild(static_cast<Node*>(tolua_tousertype(lua::state(), -1, nullptr)));
    lua_pop(lua::state(), 1);

    runLua(R"lua(
        local tagged = LuaCallFus:create(note)
        tagged:setluaTag(node)
        node:runAction(LuaSequenceFus:create(LuaCallFus:create(note), Actions.delay(1), tagged, nil,
                                             LuaCallFus:create(note))))lua");
    stepSeconds(2);
    // The untagged call notes 0 and the tagged one takes the node's 7. A sequence that ran past
    // the nil would add another 0 at the end.
    EXPECT_EQ(evalLua("table.concat(calls, ' ')"), "7,0,hit 0 7,1,hit 7");
}

TEST_F(AnimationScript, NilAndStrayArgumentsAreBorne)
{
    runLua(R"lua(
        local role = KXRole:roleWithAnimation(nil)
        role:copyEquipmentFromTheRole(nil, false)
        role:setMoveInterval(1e30)
        role:moveToPosition(Point(0 / 0, 1))
        role:drawEx(Size(1, 1))
        KXRoleNode:nodeWithRole(role):setRole(role)
        KXArmatureNode:createWithJsonFile("unit"):playWithName(nil)
        KXArmatureDataLoadManager:getSingleton():removeArmatureData(nil)
        KXImageTransparent:create(1, nil, 1)
        assert(LookfaceParser:getSingleton():valueForKey(nil, nil) == "")
        assert(ZrLookfaceParser:getAnimationByLookfaceAndIndex(-1, -1) == nil))lua");
}

} // namespace
