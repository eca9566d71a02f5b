#pragma once

/// Brings the game's managers up and loads the tables and texts, once the resources are up to date.
void initialization();
/// A step of initialization() with nothing to do: animation settings are read when scripts ask for them.
inline void reloadAniConfig() {}
/// Deletes the managers that hold the player's game. Harmless when repeated.
void finalization();
/// finalization(), then quits.
void exitGame();
