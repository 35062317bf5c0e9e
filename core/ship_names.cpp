/*
 * Joins the race's prefix to a numeral.
 */
#include "core/ship_names.h"

#include "core/game_state.h"

namespace zeno {

namespace {
constexpr const char* kNumerals[kShipSlots] = {"I", "II", "III", "III"};
}

// Slots count from 1, the table from 0.
std::string NewGameShipName(int player, int slot) {
  return std::string(ShipNamePrefix(player)) + kNumerals[slot - 1];
}

}  // namespace zeno
