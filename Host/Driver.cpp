/*
 * Drives the engine from outside: it paces frames, waits for conditions, sends touches, takes
 * screenshots and measures memory.
 */
#include "Host/Driver.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Shell/Shell.h"

#include <unistd.h>

#include <fstream>
#include <thread>

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

namespace host {

void FramePacer::waitForNextFrame()
{
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().animationInterval()));
    // Limits catching up after a stall to about one frame: at 20 ms a frame, 200 ms lost do not
    // bring ten hurried ones.
    m_due = std::max(m_due + interval, Clock::now() - interval);
    std::this_thread::sleep_until(m_due);
}

bool await(const std::function<bool()>& test, double seconds, const std::function<void()>& frame)
{
    const auto start = Clock::now();
    FramePacer pacer;
    // The test goes before the clock, so a condition that already holds succeeds even with 0
    // seconds.
    while (!test()) {
        if (!(Clock::now() - start < Seconds(seconds)))
            return false;
        frame();
        pacer.waitForNextFrame();
    }
    return true;
}

void touch(TouchPhase phase, Point at, int finger)
{
    const shell::Finger onSurface{finger, director().view().designToSurface().apply(director().flipY(at))};
    shell::touch(phase, {&onSurface, 1});
}

Image screenshot()
{
    const bool wasRasterising = renderer().isRasterising();
    // Drawing needs rasterising on for the pixels; the earlier setting is restored afterwards.
    renderer().setRasterising(true);
    director().drawScene();
    renderer().setRasterising(wasRasterising);
    return renderer().readPixels();
}

long residentKiB()
{
    long totalPages = 0, residentPages = 0;
    // If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace host
