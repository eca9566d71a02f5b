/*
 * Drains SDL's event queue and turns the events it knows into calls on the engine's shell. The
 * left mouse button becomes finger 0, and a wheel turn becomes a whole gesture of fingers 1 and 2,
 * sent in one go. Text comes from SDL's text events; only Enter and Backspace are read from key
 * presses.
 */
#include "Host/Input.h"

#include "Engine/Shell/Shell.h"

#include <SDL.h>

#include <array>
#include <cmath>

using namespace engine;

namespace host {
namespace {

constexpr float kZoomPerNotch = 1.1f;

void mouse(TouchPhase phase, int x, int y)
{
    const shell::Finger finger{0, {x, y}};
    shell::touch(phase, {&finger, 1});
}

/// Only the distance between the fingers counts, so they stand outside the window, where they press nothing; and
/// they are cancelled, since a release would close what closes on a touch beside it.
void pinch(int notches)
{
    // Finger 1 stays put and finger 2 moves away to the left, so `distance` is the gap between
    // them.
    const auto send = [](TouchPhase phase, float distance) {
        shell::touch(phase, std::array<shell::Finger, 2>{{{1, {-100, -100}}, {2, {-100 - distance, -100}}}});
    };
    const float start = 200;
    // Three notches up give 200 * 1.331, about 266; three down give about 150, so the gap stays
    // positive.
    const float end = start * std::pow(kZoomPerNotch, static_cast<float>(notches));
    send(TouchPhase::Began, start);
    send(TouchPhase::Moved, start);
    send(TouchPhase::Moved, end);
    send(TouchPhase::Cancelled, end);
}

void key(SDL_Keycode code)
{
    // Neither key yields a text event, so they are passed on here.
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        shell::insertText("\n");
    else if (code == SDLK_BACKSPACE)
        shell::deleteBackward();
}

void handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        // A wheel turn during a drag is dropped, so that two more fingers do not join finger 0.
        if (event.wheel.y != 0 && !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
            pinch(event.wheel.y);
        break;
    case SDL_TEXTINPUT:
        shell::insertText(event.text.text);
        break;
    case SDL_KEYDOWN:
        key(event.key.keysym.sym);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            shell::pause();
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            shell::resume();
        break;
    }
}

} // namespace

bool pumpInput()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    return true;
}

} // namespace host
