#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Director.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);
} // namespace engine

/// A 1280 x 720 surface with a design size of 1138 x 640, the stepped clock, a fixed seed, the sample pack, an empty
/// writable root and the desktop host's Java answers. No scene runs yet.
///
/// The client's singletons cannot be reset, so each test needs a process of its own: use ctest, or --gtest_filter.
class EngineTest : public testing::Test {
public:
    /// Leaves the surface to a test that launches the game itself, through initRenderer().
    struct WithoutView {};

    EngineTest();
    explicit EngineTest(WithoutView);
    ~EngineTest() override;

    // Time. Frames are not rasterised, so they are fast and need no GL.

    void step(int frames = 1);
    void stepSeconds(double seconds);
    /// Runs frames at once until `test` holds, for at most that much game time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& test, double seconds = 30);
    /// Runs 60 frames a real second until `test` holds: for waiting on threads and sockets.
    [[nodiscard]] bool await(const std::function<bool()>& test, double seconds = 10);

    // Input, in world points (y up).

    void touch(engine::TouchPhase phase, engine::Point at, int finger = 0);
    /// Down, a frame, up, a frame.
    void tap(engine::Point at);
    /// Taps the centre of a node.
    void tap(const engine::Node* node);
    /// Down, one move a frame, up, a frame.
    void drag(engine::Point from, engine::Point to, int moves = 10);
    void type(std::string_view text);

    // Pictures, through real GL.

    engine::Image screenshot();
    /// The pixel of a screenshot under a world point.
    static engine::Color pixelAt(const engine::Image& shot, engine::Point at);
    /// Replaces the GL context without telling the renderer.
    void loseGlContext();
    /// Writes <build folder>/screenshots/<name>.png, for a person to look at.
    void saveScreenshot(const std::string& name);

    // Scripts

    /// Fails the test on a Lua error.
    void runLua(const std::string& source);
    /// tostring() of a Lua expression.
    std::string evalLua(const std::string& expression);

    // Files, log and sound

    /// Writes below the writable root, which is searched before the pack, and gives the full path.
    std::string writeFile(const std::string& name, std::string_view bytes);
    std::string writeImage(const std::string& name, const engine::Image& image);
    /// A folder outside every resource root, removed after the test.
    std::string scratchPath() const;

    /// Everything logged so far, one line each. It is printed when the test fails.
    std::string loggedText() const;
    /// The lines logged as errors.
    std::vector<std::string> loggedErrors() const;
    /// File names, without folders, of the music and effects started so far.
    const std::vector<std::string>& playedSounds() const;

    /// A loopback address that no other running test has, for the protocol's fixed ports.
    static std::string loopbackAddress();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
