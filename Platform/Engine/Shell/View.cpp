/*
 * Maps design points to surface pixels and forwards requests for the keyboard, message box and
 * closing to Java.
 */
#include "Engine/Shell/View.h"

#include "Engine/Core/Log.h"
#include "Engine/Shell/Shell.h"

#include <algorithm>

namespace engine {

void View::setFrameSize(Size pixels)
{
    // Tested before m_frameSize changes, so only the first size sets the design size too.
    if (!isAttached())
        m_designSize = pixels;
    m_frameSize = pixels;
}

float View::scale() const
{
    if (!isAttached())
        return 1;
    // The larger ratio covers the surface: 960x640 on 1920x1080 gives max(2, 1.6875) = 2, and a
    // margin of (0, -100).
    return std::max(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
}

Affine View::designToSurface() const
{
    const float factor = scale();
    const Point margin = m_frameSize.center() - m_designSize.center() * factor;
    return {factor, 0, 0, factor, margin.x, margin.y};
}

void View::showKeyboard(int keyboardType, int returnKeyType)
{
    java::invoke(shell::kShowKeyboard, {keyboardType, returnKeyType});
}

void View::hideKeyboard()
{
    java::invoke(shell::kHideKeyboard);
}

void View::showMessageBox(const std::string& message, const std::string& title)
{
    log("message box \"%s\": %s", title.c_str(), message.c_str());
    java::invoke(shell::kShowMessageBox, {message, title});
}

void View::close()
{
    java::invoke(shell::kClose);
}

} // namespace engine
