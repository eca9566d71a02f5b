/*
 * Times the drawing of frames, with compare() running a heavy subject and a lighter baseline by
 * turns. The scenes are built in a Rig before timing starts, and the timed work then steps that
 * rig or, in one case, issues raw GL calls. Where two scenes are compared, the same frame function
 * serves both sides, and the prepare callback swaps what is on show.
 */
#include "Measuring.h"

#include "Engine/Graphics/Renderer.h"
#include "KX/KXMainScene.h"
#include "Support/UiTest.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXImage.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace {

constexpr int kSide = 32;

// Scatters images over x 0 to 1099 and y 0 to 599, one point further right with each frame. Index
// 30 in frame 5 gives x = 1115 % 1100 = 15 and y = 1590 % 600 = 390.
Point placeOf(int index, int frame)
{
    return {(index * 37 + frame) % 1100, index * 53 % 600};
}

void startRasterising(EngineTest& rig)
{
    rig.screenshot();
    renderer().setRasterising(true);
}

void MovingImagesAgainstOneHandWrittenDraw(benchmark::State& state)
{
    constexpr int kCount = 2000;
    Rig<UiTest> rig;
    const std::string path = rig.writeImage("square.pn", Image(kSide, kSide, {100, 50, 0, 128}));
    for (int index = 0; index < kCount; ++index)
        rig.ui().addChild(KXImage::imageWithFile(path.c_str()));
    startRasterising(rig);

    int frame = 0;
    const auto throughTheScene = [&] {
        int index = 0;
        ++frame;
        for (Node* image : rig.ui().children())
            image->setPosition(placeOf(index++, frame));
        rig.step();
        // Waits for GL to complete the frame, so that the time covers the drawing and not just the
        // queueing of commands.
        glFinish();
    };
    // With the shader, texture and buffers that the frame before has left bound.
    std::vector<Quad> quads(kCount);
    // compare() runs the scene first, so `frame` still has the value just drawn and both sides
    // place their quads alike.
    const auto byHand = [&] {
        for (int index = 0; index < kCount; ++index)
            quads[index] = Quad::of({placeOf(index, frame), {kSide, kSide}}, {0, 0, 1, 1}, {1, 1}, Color::white());
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, kCount * sizeof(Quad), quads.data(), GL_STREAM_DRAW);
        // Six indices a quad make 12,000, read from offset 0 of the index buffer still bound.
        // Unsigned shorts suffice, since 2,000 quads have 8,000 corners.
        glDrawElements(GL_TRIANGLES, kCount * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    };
    compare(state, throughTheScene, byHand);
    state.counters["draw_calls"] = renderer().drawCalls();
}
MEASURE(MovingImagesAgainstOneHandWrittenDraw, 300);

void FourThousandButtonsAgainstOneThousand(benchmark::State& state)
{
    Rig<UiTest> rig;
    const std::string path = rig.writeImage("square.pn", Image(kSide, kSide, Color::white()));
    const auto addButtons = [&](int count) {
        KXNode* group = KXNode::node();
        for (int index = 0; index < count; ++index) {
            KXButton* button = KXButton::button(0);
            button->setBackgroundImage(path.c_str());
            button->setPosition(placeOf(index, 0));
            group->addChild(button);
        }
        // The reference keeps a group alive while the other one is in the scene.
        return Ref<KXNode>(group);
    };
    const Ref<KXNode> many = addButtons(4000), few = addButtons(1000);

    const auto frame = [&] { rig.step(); };
    compare(state, frame, frame, [&](bool isSubject) {
        rig.ui().removeAllChildrenWithCleanup(false);
        rig.ui().addChild(isSubject ? many : few);
        // Two untimed frames absorb the work that follows the swap.
        rig.step(2);
    });
}
MEASURE(FourThousandButtonsAgainstOneThousand, 300);

void LargeTileMapAgainstASmallOne(benchmark::State& state)
{
    Rig<UiTest> rig;
    rig.writeImage("tiles.pn", Image(kSide, kSide, {0, 90, 140}));
    const auto addMap = [&](int columns, int rows) {
        std::string tiles = "1";
        // Starts at 1 because the first tile is already in the string: 64 by 32 tiles give 2,048
        // ones and 2,047 commas.
        for (int count = 1; count < columns * rows; ++count)
            tiles += ",1";
        const std::string size = "width='" + std::to_string(columns) + "' height='" + std::to_string(rows) + "'";
        auto* map = makeAutoreleased<KXMainScene>();
        director().runningScene()->addChild(map);
        // The file is named after the columns alone, so two maps of equal width would share one
        // file.
        map->launchMap(rig.writeFile(std::to_string(columns) + ".tmx",
                                     "<map orientation='orthogonal' tilewidth='32' tileheight='32' " + size +
                                         "><tileset firstgid='1' tilewidth='32' tileheight='32'>"
                                         "<image source='tiles.pn' width='32' height='32'/></tileset><layer " +
                                         size + "><data encoding='csv'>" + tiles + "</data></layer></map>"));
        if (!rig.stepUntil([&] { return map->getMap() != nullptr; }))
            state.SkipWithError("the map does not load");
        return map;
    };
    KXMainScene* large = addMap(256, 256);
    KXMainScene* small = addMap(64, 32);
    startRasterising(rig);

    const auto frame = [&] {
        rig.step();
        glFinish();
    };
    // Both maps stay in the scene, and visibility selects the one that is drawn: 65,536 tiles
    // against 2,048.
    compare(state, frame, frame, [&](bool isSubject) {
        large->setVisible(isSubject);
        small->setVisible(!isSubject);
    });
}
MEASURE(LargeTileMapAgainstASmallOne, 300);

} // namespace
