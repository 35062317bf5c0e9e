#include "core/voyage_rules.h"

#include "core/sector_order.h"

namespace zeno {

bool ArriveTogether(const Mothership& a, const Mothership& b) {
  return a.ArrivalTurn == b.ArrivalTurn && a.Destination == b.Destination;
}

namespace {

// Ships a and b of the player arrive in the same turn at the same sector.
bool SameArrival(const GameState& state, int player, int slotA, int slotB) {
  return ArriveTogether(state.Ships[player][slotA], state.Ships[player][slotB]);
}

}  // namespace

int16_t ArrivalTurnFor(const GameState& state, SectorCoord origin, SectorCoord destination) {
  return static_cast<int16_t>(state.TurnNumber + SectorDistance(origin, destination) - 1);
}

ShipSlots AdvanceWarp(GameState& state, int player) {
  ShipSlots moved;
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
    Mothership& ship = state.Ships[player][slot];
    if (ship.WarpTurn == 0) continue;
    ++ship.WarpTurn;
    moved.Add(slot);
  }
  return moved;
}

bool ArrivesThisTurn(const GameState& state, int player, int slot) {
  const Mothership& ship = state.Ships[player][slot];
  // A docked record has no destination; with it, a turn number that has
  // wrapped round to 0 cannot make docked ships arrive.
  return ship.ArrivalTurn == state.TurnNumber && !ship.Destination.IsNone();
}

ShipSlots FindJointArrival(const GameState& state, int player) {
  const auto same = [&](int a, int b) { return SameArrival(state, player, a, b); };
  if (ArrivesThisTurn(state, player, 1) && same(1, 2)) {
    if (same(1, 3)) return {{1, 2, 3}, 3};
    return {{1, 2, 0}, 2};
  }
  if (ArrivesThisTurn(state, player, 1) && same(1, 3)) return {{1, 3, 0}, 2};
  if (ArrivesThisTurn(state, player, 2) && same(2, 3)) return {{2, 3, 0}, 2};
  return {};
}

void AdvanceRefuelling(Mothership& ship) {
  if (ship.Status == kShipLanded)
    ship.Status = kShipRefuelling;
  else if (ship.Status == kShipRefuelling)
    ship.Status = kShipReady;
}

void DockShip(Mothership& ship) {
  ship.WarpTurn = 0;
  ship.ArrivalTurn = 0;
  ship.Origin = {};
  ship.Destination = {};
  ship.BattleFleets = 0;
  ship.WeaponsPlatforms = 0;
}

}  // namespace zeno
