#pragma once

#include "Engine/Core/Geometry.h"

struct SDL_Window;

namespace host {

/// A surface with a current OpenGL ES 2.0 context. Throws std::runtime_error when there can be none.
class Window {
public:
    /// A headless window is drawn into like any other, but needs no display.
    Window(int width, int height, bool headless);
    Window(const Window&) = delete;
    ~Window();

    engine::Size sizeInPixels() const;
    void present();
    /// Throws away every GL object, as a phone does with an app in the background.
    void recreateContext();

private:
    void createContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace host
