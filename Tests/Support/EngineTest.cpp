/*
 * Sets the engine up for one test and drives it frame by frame. The constructor makes a private
 * folder for written files, routes log lines and sounds into State, and fixes the clock and the
 * random seed; the destructor removes those hooks before State goes. The time helpers rest on
 * shell::drawFrame(): step() runs it by count, stepUntil() by game time and await() by real time.
 * Script and file helpers report trouble as test failures instead of returning errors.
 */
#include "Support/EngineTest.h"

#include "App/Support/Settings.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/IO/Files.h"
#include "Engine/Script/Lua.h"
#include "Engine/Shell/Shell.h"
#include "Engine/Shell/Sound.h"
#include "Host/AppServices.h"
#include "Host/Driver.h"
#include "Host/Window.h"

#include <lua.hpp>
#include <unistd.h>

#include <filesystem>
#include <mutex>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class RecordingDevice : public SoundDevice {
public:
    explicit RecordingDevice(std::vector<std::string>& played) : m_played(played) {}

    void playMusic(const std::string& path, bool loop) override { playEffect(path, loop); }
    unsigned playEffect(const std::string& path, bool) override
    {
        // Only the file name is kept. The size after the push serves as the handle, so the first
        // is 1 and none is 0.
        m_played.push_back(fs::path(path).filename());
        return static_cast<unsigned>(m_played.size());
    }
    void stopMusic(bool) override {}
    void setMusicVolume(float) override {}
    void stopEffect(unsigned) override {}
    void unloadEffect(const std::string&) override {}
    void setEffectsVolume(float) override {}

private:
    std::vector<std::string>& m_played;
};

int framesIn(double seconds)
{
    // Rounds, so that a quotient just under a whole number does not lose a frame: with a step of
    // 1/60, half a second is 30 frames.
    return static_cast<int>(std::lround(seconds / gameClock::kFixedStep));
}

} // namespace

// The log sink and the sound factory hold raw pointers to this, so it has to stay at one address
// and outlive both.
struct EngineTest::State {
    fs::path folder = fs::temp_directory_path() / ("submarine-test-" + std::to_string(getpid()));
    std::unique_ptr<host::Window> window;
    std::vector<std::string> sounds;
    std::mutex logMutex;
    std::string log;
    std::vector<std::string> errors;
};

EngineTest::EngineTest(WithoutView) : m_state(std::make_unique<State>())
{
    // Process ids are reused, so an earlier run that crashed may have left a folder of this name
    // behind.
    fs::remove_all(m_state->folder);
    fs::create_directories(m_state->folder / "data");
    fs::create_directories(scratchPath());
    files::setRoots(m_state->folder / "data", {SAMPLE_PACK_DIR});
    settings().keyFolder = m_state->folder / "keys";
    settings().accountHost = loopbackAddress();

    setLogSink([state = m_state.get()](LogLevel level, std::string_view line) {
        const std::lock_guard lock(state->logMutex);
        state->log.append(line).append("\n");
        if (level == LogLevel::Error)
            state->errors.emplace_back(line);
    });
    sound().setDeviceFactory([state = m_state.get()] { return std::make_unique<RecordingDevice>(state->sounds); });
    host::answerJavaCalls([] {});

    gameClock::useFixedStep();
    gameClock::seedRandom(1);
    renderer().setRasterising(false);
    // A frame count above zero shows that an earlier test has already run in this process. The
    // failure is not fatal, so the test body still runs.
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 1 && director().frameCount() > 0)
        ADD_FAILURE() << "each test needs a process of its own";
}

EngineTest::~EngineTest()
{
    if (HasFailure())
        std::cerr << "The log:\n" << loggedText();
    // Objects freed here may still log or play sounds, so this comes before the hooks are removed.
    drainAutoreleasePool();
    setLogSink({});
    sound().setDeviceFactory({});
    // With an error code, a folder that cannot be removed does not throw out of the destructor,
    // which would end the process.
    std::error_code ignored;
    fs::remove_all(m_state->folder, ignored);
}

EngineTest::EngineTest() : EngineTest(WithoutView())
{
    director().view().setFrameSize({1280, 720});
    director().view().setDesignSize({1138, 640});
}

void EngineTest::step(int frames)
{
    for (; frames > 0; --frames)
        shell::drawFrame();
}

void EngineTest::stepSeconds(double seconds)
{
    step(framesIn(seconds));
}

bool EngineTest::stepUntil(const std::function<bool()>& test, double seconds)
{
    // With two frames allowed, the condition is asked three times, before the first and after
    // each, so one that already holds costs no frame.
    for (int left = framesIn(seconds); !test(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

bool EngineTest::await(const std::function<bool()>& test, double seconds)
{
    return host::await(test, seconds, shell::drawFrame);
}

void EngineTest::touch(TouchPhase phase, Point at, int finger)
{
    host::touch(phase, at, finger);
}

void EngineTest::tap(Point at)
{
    // Zero moves skip the loop in drag(), and with it the division by `moves`.
    drag(at, at, 0);
}

void EngineTest::tap(const Node* node)
{
    ASSERT_NE(node, nullptr);
    tap(node->convertToWorldSpace(node->getContentSize().center()));
}

void EngineTest::drag(Point from, Point to, int moves)
{
    touch(TouchPhase::Began, from);
    step();
    for (int move = 1; move <= moves; ++move) {
        touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(move) / static_cast<float>(moves));
        step();
    }
    touch(TouchPhase::Ended, to);
    step();
}

void EngineTest::type(std::string_view text)
{
    shell::insertText(text);
}

Image EngineTest::screenshot()
{
    if (!m_state->window) {
        const Size surface = director().view().frameSize();
        m_state->window = std::make_unique<host::Window>(surface.width, surface.height, true);
    }
    return host::screenshot();
}

void EngineTest::loseGlContext()
{
    if (m_state->window)
        m_state->window->recreateContext();
}

Color EngineTest::pixelAt(const Image& shot, Point at)
{
    const Point pixel = director().view().designToSurface().apply(director().flipY(at));
    // The clamp keeps the far edge inside the picture: in the default view x = 1138 maps to 1280,
    // one past the last column.
    return shot.at(std::clamp(static_cast<int>(pixel.x), 0, shot.width - 1),
                   std::clamp(static_cast<int>(pixel.y), 0, shot.height - 1));
}

void EngineTest::saveScreenshot(const std::string& name)
{
    EXPECT_TRUE(screenshot().savePng(fs::path(SAMPLE_PACK_DIR).parent_path() / "screenshots" / (name + ".png")));
}

void EngineTest::runLua(const std::string& source)
{
    EXPECT_TRUE(lua::runString(source)) << loggedErrors().back();
}

std::string EngineTest::evalLua(const std::string& expression)
{
    // Clearing the global first makes an expression that fails at run time give "" instead of the
    // previous result. The inner brackets cut several results to one, and turn none into nil.
    runLua("evaluated = '' evaluated = tostring((" + expression + "))");
    lua_getglobal(lua::state(), "evaluated");
    std::size_t length = 0;
    const char* text = lua_tolstring(lua::state(), -1, &length);
    // Copied before the pop, since Lua guarantees the text only while the value is on the stack.
    // The explicit length keeps embedded zero bytes.
    std::string result(text ? text : "", length);
    lua_pop(lua::state(), 1);
    return result;
}

std::string EngineTest::writeFile(const std::string& name, std::string_view bytes)
{
    const std::string path = files::writablePath() + name;
    EXPECT_TRUE(files::write(path, bytes)) << path;
    return path;
}

std::string EngineTest::writeImage(const std::string& name, const Image& image)
{
    const std::string path = files::writablePath() + name;
    EXPECT_TRUE(image.savePng(path)) << path;
    return path;
}

std::string EngineTest::scratchPath() const
{
    return m_state->folder / "scratch/";
}

std::string EngineTest::loggedText() const
{
    const std::lock_guard lock(m_state->logMutex);
    return m_state->log;
}

std::vector<std::string> EngineTest::loggedErrors() const
{
    const std::lock_guard lock(m_state->logMutex);
    return m_state->errors;
}

const std::vector<std::string>& EngineTest::playedSounds() const
{
    return m_state->sounds;
}

std::string EngineTest::loopbackAddress()
{
    // Process ids have at most 22 bits.
    const int id = getpid();
    // The top bits give 0 to 63, so the second number stays within 64 to 127. Process 70000 gives
    // 65, 17 and 112.
    return "127." + std::to_string(64 + (id >> 16)) + "." + std::to_string(id >> 8 & 255) + "." +
           std::to_string(id & 255);
}

void engine::PrintTo(const Point& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

void engine::PrintTo(const Rect& rect, std::ostream* out)
{
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

// The plus signs turn byte-sized channels into ints, which would otherwise print as characters.
void engine::PrintTo(const Color& color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
