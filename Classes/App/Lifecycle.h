#pragma once

/// Brings the game's managers up and loads the tables and texts, once the resources are up to date.
void initialization();
/// Deletes the managers that hold the player's game. Harmless when repeated.
void finalization();
/// finalization(), then quits.
void exitGame();
