// A mothership's voyage: its turn of arrival, the warp gauge's advance, which
// ships arrive in a landing phase and which of them arrive together.
#pragma once

#include <array>
#include <cstdint>

#include "core/game_state.h"

namespace zeno {

// Some of one player's ship slots (1..3), in ship order.
struct ShipSlots {
  std::array<int, kShipsWithBoxes> slots{};
  int count = 0;

  void Add(int slot) { slots[static_cast<size_t>(count++)] = slot; }
  const int* begin() const { return slots.data(); }
  const int* end() const { return slots.data() + count; }
  bool operator==(const ShipSlots&) const = default;
};

// The turn whose landing phase a ship launched now from `origin` reaches
// `destination` in: a neighbouring sector is reached in this very turn.
int16_t ArrivalTurnFor(const GameState& state, SectorCoord origin, SectorCoord destination);

// Two ships with the same turn and sector of arrival: in flight, they land
// together as one force.
bool ArriveTogether(const Mothership& a, const Mothership& b);

// Each of the player's ships in flight moves one more step of its warp
// gauge. Gives the ships that moved.
ShipSlots AdvanceWarp(GameState& state, int player);

// True when ship `slot` (1..3) of `player` arrives in this turn's landing phase.
bool ArrivesThisTurn(const GameState& state, int player, int slot);

// The player's ships that arrive together this turn, in ship order: at most
// one such group per landing phase, none (count 0) when no two ships share
// their turn and sector of arrival.
ShipSlots FindJointArrival(const GameState& state, int player);

// A ship's status moves on at the start of its owner's launch phase: a ship
// that landed refuels, a refuelling one is ready again.
void AdvanceRefuelling(Mothership& ship);

// A record with no voyage and no cargo, as a ship is after landing or an
// aborted launch.
void DockShip(Mothership& ship);

}  // namespace zeno
