// Counts that stop at their limits instead of wrapping: unit counts at 65535
// where cargo is added, planet counts between 0 and 255.
#pragma once

#include <cstdint>
#include <limits>

#include "core/game_state.h"

namespace zeno {

inline uint16_t AddUnits(uint16_t a, uint16_t b) {
  const uint32_t sum = uint32_t{a} + b;
  return sum > std::numeric_limits<uint16_t>::max() ? std::numeric_limits<uint16_t>::max()
                                                    : static_cast<uint16_t>(sum);
}

inline void RaisePlanetCount(GameState& state, int player) {
  uint8_t& count = state.PlanetCount[player];
  if (count < std::numeric_limits<uint8_t>::max()) ++count;
}

inline void LowerPlanetCount(GameState& state, int player) {
  uint8_t& count = state.PlanetCount[player];
  if (count > 0) --count;
}

}  // namespace zeno
