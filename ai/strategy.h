// What a computer player means to do in its turn: the production of its
// sectors and the launches of its ready motherships. Pure decisions on the
// game state; the keys that carry them out are the computer player's.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "core/player_turn_rules.h"

namespace zeno {

enum class Strategy : uint8_t {
  Computer,    // the game's computer player
  Greedy,      // attacks the nearest sector it can beat (a yardstick)
  RandomKeys,  // presses random valid keys (a yardstick)
};

// The choices the current player's sectors should have from now on.
std::vector<ProductionOrder> PlanProduction(Strategy strategy);
// The launches of the current player's ready motherships, in order.
std::vector<LaunchOrder> PlanLaunches(Strategy strategy);

}  // namespace zeno
