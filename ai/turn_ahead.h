// The computer's turn played ahead: what the current player's turn would
// leave if the computer played it, by the game's own rules on a copy of the
// game state.
#pragma once

#include "ai/strategy.h"
#include "core/game_state.h"
#include "core/player_turn_rules.h"

namespace zeno {

struct TurnAhead {
  GameState state;
  PlayerTurnReport report;
};

// The current player's turn with the strategy's plans (Computer or Greedy),
// each made where the computer at the keys makes it: the production plan on
// the state the production menu shows, the launches on the one the launch
// menu shows. The game state and the random generator are left as they were.
TurnAhead PlayComputerTurnAhead(Strategy strategy);

// The rest of this turn: the current player's turn as above, then the turn
// of every later player who takes one, each with the orders the computer
// expects of that player, which are those it would give in that seat. The
// report is the last player's. The game state and the random generator are
// left as they were.
TurnAhead PlayRestOfTurnAhead(Strategy strategy);

}  // namespace zeno
