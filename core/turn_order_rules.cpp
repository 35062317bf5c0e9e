/*
 * Advances the turn and tells which players still take part.
 */
#include "core/turn_order_rules.h"

#include "core/production_rules.h"

namespace zeno {

void StartTurn(GameState& state) {
  // Wraps in 16 bits: 32767 becomes -32768.
  state.TurnNumber = static_cast<int16_t>(state.TurnNumber + 1);
  ProduceNeutralSectors(state);
}

bool TakesATurn(const GameState& state, int player) {
  return state.PlayerStatus[player] == kPlayerAlive;
}

}  // namespace zeno
