#pragma once

// Which kind of battle is being fought.

/// A match against other people, turn by turn over the network.
bool isRealTimePvp();
/// In such a match, the local player's turn.
bool isLocalPvpTurn();
/// In such a match, someone else's turn.
bool isRemotePvpTurn();
/// A battle map is up, and no other person takes turns on it.
bool isPveBattle();
bool isNoviceBattle();
bool isProfitBattle();
