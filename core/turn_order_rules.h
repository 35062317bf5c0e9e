// The order of a turn: its start, and who takes a player turn in it.
#pragma once

#include "core/game_state.h"

namespace zeno {

// A new turn: the turn number goes up by one, then every neutral sector
// produces.
void StartTurn(GameState& state);
// Whether the player takes a turn: a player eliminated earlier, even in this
// turn, does not.
bool TakesATurn(const GameState& state, int player);

}  // namespace zeno
