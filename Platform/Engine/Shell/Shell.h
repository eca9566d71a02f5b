#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Shell/Java.h"

#include <span>
#include <string_view>

/// How an app drives the engine, from the thread that owns the GL context. A Java app reaches the same functions as
/// the natives of the renderer class (docs/embedding.md).
namespace engine::shell {

struct Finger {
    int id = 0;
    /// In surface pixels from the top left.
    Point position;
};

void drawFrame();
/// Moves and ends of fingers that never began are dropped.
void touch(TouchPhase phase, std::span<const Finger> fingers);
void insertText(std::string_view text);
void deleteBackward();
/// Repeats are ignored.
void pause();
void resume();

/// What the engine asks of the app in return.
inline constexpr const char* kRendererClass = "submarine/engine/Renderer";
inline constexpr java::Method kShowKeyboard{kRendererClass, "showKeyboard", "(II)V"};
inline constexpr java::Method kHideKeyboard{kRendererClass, "hideKeyboard", "()V"};
inline constexpr java::Method kShowMessageBox{kRendererClass, "showMessageBox",
                                              "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr java::Method kClose{kRendererClass, "close", "()V"};

} // namespace engine::shell
