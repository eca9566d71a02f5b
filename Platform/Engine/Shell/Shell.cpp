/*
 * Passes the app's frames, touches, typed text and pauses on to the director, the attached text
 * input and the application. Touches are converted from surface pixels to design points and
 * filtered by the set of fingers that are down. That set and the paused flag last between calls.
 */
#include "Engine/Shell/Shell.h"

#include "Engine/Input/TextInput.h"
#include "Engine/Scene/Director.h"
#include "Engine/Shell/Application.h"

#include <cmath>
#include <set>

namespace engine::shell {
namespace {

std::set<int> fingersDown;
bool paused = false;

bool track(TouchPhase phase, int finger)
{
    switch (phase) {
    case TouchPhase::Began:
        fingersDown.insert(finger);
        return true;
    case TouchPhase::Moved:
        return fingersDown.contains(finger);
    // Ended and Cancelled both forget the finger, so a second end for it is dropped.
    default:
        return fingersDown.erase(finger) > 0;
    }
}

} // namespace

void drawFrame()
{
    director().runFrame();
}

void touch(TouchPhase phase, std::span<const Finger> fingers)
{
    const View& view = director().view();
    const Affine toSurface = view.designToSurface();
    std::vector<Touch> touches;
    for (const Finger& finger : fingers) {
        // Rounded, so that a point which went to pixels and back does not fall just short of a whole number.
        const Point exact = (finger.position - Point(toSurface.tx, toSurface.ty)) / view.scale();
        // Steps of 1/256 point: 99.999 becomes 25599.744, rounds to 25600 and gives 100.
        const Point inView(std::round(exact.x * 256) / 256, std::round(exact.y * 256) / 256);
        if (track(phase, finger.id))
            touches.push_back({finger.id, inView, director().flipY(inView)});
    }
    director().touchDispatcher().dispatch(phase, std::move(touches));
}

void insertText(std::string_view text)
{
    // The copy supplies the terminating zero that a string_view need not have.
    if (TextInputDelegate* delegate = TextInputDelegate::attached())
        delegate->insertText(std::string(text).c_str(), static_cast<int>(text.size()));
}

void deleteBackward()
{
    if (TextInputDelegate* delegate = TextInputDelegate::attached())
        delegate->deleteBackward();
}

void pause()
{
    // Without an application the flag stays false, so resume() can rely on there being one.
    if (Application::current() && !std::exchange(paused, true))
        Application::current()->enterBackground();
}

void resume()
{
    if (std::exchange(paused, false))
        Application::current()->enterForeground();
}

} // namespace engine::shell
