#pragma once

/// What the app's payment class calls in the library, on the main thread. Each exported native wraps one of these.

/// The opening video is over: a start-up scene that is still running goes on to its update window.
void processPlayVideoFinish();
