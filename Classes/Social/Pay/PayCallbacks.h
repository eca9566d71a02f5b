#pragma once

// The two steps of the start-up that the app's payment class drives, on the main thread.

/// Goes on with the update that is pending, or into the game.
void StartGame();
/// The opening video is over: a start-up scene that is still running goes on to its update window.
void processPlayVideoFinish();
