#include "Host/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace host {
namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool isOffScreen()
{
    return SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
}

} // namespace

Window::Window(int width, int height, bool headless)
{
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open the display");
    // Without a display SDL falls back to drawing off screen, and the player would wait for a window in vain.
    if (!headless && isOffScreen())
        throw std::runtime_error("there is no display; --headless runs without one");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    m_window =
        SDL_CreateWindow("Submarine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!m_window)
        fail("cannot create an OpenGL ES 2.0 window");
    createContext();
    SDL_StopTextInput();
}

Window::~Window()
{
    SDL_GL_DeleteContext(m_context);
    // The window itself goes with the process. Destroying it would unload the GL driver, and a leak checker would
    // then report whatever the driver still held.
}

void Window::createContext()
{
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        fail("cannot create an OpenGL ES 2.0 context");
}

void Window::recreateContext()
{
    SDL_GL_DeleteContext(m_context);
    createContext();
}

engine::Size Window::sizeInPixels() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window);
    // Off screen there is nothing to swap, and the driver would pile up frames by the hundred megabytes.
    if (isOffScreen())
        glFinish();
}

} // namespace host
