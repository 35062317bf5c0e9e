// A new game: 75 neutral sectors drawn at random, the home sectors with their
// starting stock, the docked motherships, every player alive.
#pragma once

#include "core/game_state.h"

namespace zeno {

// Every sector neutral, in step order; the draws of each: its resource level,
// a fleet factor 1..25, a base factor 1..10, then fleets or bases at even odds.
void SetUpNeutralSectors(GameState& state);
// The home sectors of players 1..PlayerCount, with the stock for that number
// of players, resource and production level 10, building battle fleets.
void SetUpHomeSectors(GameState& state);
// Names and docks the motherships of players 1..PlayerCount.
void DockMotherships(GameState& state);
// Every player of the four alive with one planet, at turn 0.
void StartPlayers(GameState& state);
// The whole new game for PlayerCount players, in the order above.
void SetUpNewGame(GameState& state);

}  // namespace zeno
