/*
 * Plays one player's turn from a list of orders. PlayPlayerTurn chains the start of the turn, the
 * production choices, the launch phase and the landings, and each step that has something to tell
 * adds it to the same PlayerTurnReport. Orders are checked against the state at the moment they
 * are reached, so earlier steps and launches decide what later orders may do. The sequence also
 * fixes the order of the random draws.
 */
#include "core/player_turn_rules.h"

#include "core/production_rules.h"
#include "core/sector_order.h"
#include "core/start_sector.h"

namespace zeno {

namespace {

bool OnMap(SectorCoord c) {
  return c.Row >= 1 && c.Row <= kRows && c.Column >= 1 && c.Column <= kColumns && c.Level >= 1 &&
         c.Level <= kLevels;
}

bool Owns(const GameState& state, int player, SectorCoord c) {
  // The map test comes first so that a coordinate outside the map never reaches SectorAt.
  return OnMap(c) && state.SectorAt(c).Owner == OwnerCode(player);
}

LaunchOutcome Launch(GameState& state, int player, const LaunchOrder& order) {
  // The whole check runs before anything is written, so a refused order leaves the state as it
  // was.
  if (!LaunchAccepted(state, player, order)) return LaunchOutcome::Refused;
  Mothership& ship = state.Ships[player][order.slot];
  if (order.fleets == 0 && order.platforms == 0) {
    DockShip(ship);
    return LaunchOutcome::NothingToLaunch;
  }
  Sector& origin = state.SectorAt(order.origin);
  // LaunchAccepted has made sure the stock covers the cargo, so this cannot wrap below zero. With
  // 100 fleets, a launch of 70 leaves 30, and a second order for 40 is refused.
  origin.BattleFleets = static_cast<uint16_t>(origin.BattleFleets - order.fleets);
  origin.WeaponsPlatforms = static_cast<uint16_t>(origin.WeaponsPlatforms - order.platforms);
  ship.Origin = order.origin;
  ship.Destination = order.destination;
  ship.ArrivalTurn = ArrivalTurnFor(state, order.origin, order.destination);
  ship.BattleFleets = order.fleets;
  ship.WeaponsPlatforms = order.platforms;
  // A value above 0 marks the ship as in flight, so a second order for the same ship in this turn
  // is refused.
  ship.WarpTurn = 1;
  return LaunchOutcome::Launched;
}

}  // namespace

void SetProductionChoices(GameState& state, int player,
                          const std::vector<ProductionOrder>& production,
                          PlayerTurnReport& report) {
  for (const ProductionOrder& order : production) {
    // A skipped order leaves no entry in the report; it shows only as a lower
    // productionChoicesSet.
    if (!Owns(state, player, order.sector)) continue;
    if (order.choice < kProduceBattleFleets || order.choice > kProduceProductionLevel) continue;
    SetProductionChoice(state.SectorAt(order.sector), order.choice);
    ++report.productionChoicesSet;
  }
}

bool AnyShipReady(const GameState& state, int player) {
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
    const Mothership& ship = state.Ships[player][slot];
    if (ship.WarpTurn == 0 && ship.Status == kShipReady) return true;
  }
  return false;
}

void StartLaunchPhase(GameState& state, int player) {
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) AdvanceRefuelling(state.Ships[player][slot]);
}

void LaunchAndLand(GameState& state, int player, const std::vector<LaunchOrder>& launches,
                   PlayerTurnReport& report) {
  // Readiness is tested once, before the first launch. Without a ready ship the orders are not
  // tried at all, and report.launches stays empty instead of listing refusals.
  if (AnyShipReady(state, player))
    for (const LaunchOrder& order : launches)
      report.launches.push_back({order.slot, Launch(state, player, order)});
  // The callback runs between landings, so a fallen home is settled before the next arrival is
  // resolved. It passes previousOwner because the sector already belongs to the captor by then.
  report.arrivals = PlayLandings(state, player, [&](const ArrivalResult& arrival) {
    if (arrival.homeCaptured)
      report.homeFalls.push_back(ResolveHomeCapture(state, arrival.sector, arrival.previousOwner));
  });
  report.victory = ClaimVictory(state);
}

bool LaunchAccepted(const GameState& state, int player, const LaunchOrder& order) {
  if (!Owns(state, player, order.origin)) return false;
  if (state.PlanetCount[player] == 1 && OwnStartSector(state, player) != order.origin) return false;
  // The slot has to be in range before it indexes Ships below.
  if (order.slot < 1 || order.slot > kShipsWithBoxes) return false;
  const Mothership& ship = state.Ships[player][order.slot];
  // A ship whose status is still landed passes this test, so StartLaunchPhase must have moved the
  // statuses on before orders are judged.
  if (ship.Status == kShipRefuelling || ship.WarpTurn > 0) return false;
  if (!OnMap(order.destination) || SectorDistance(order.origin, order.destination) == 0)
    return false;
  const Sector& origin = state.SectorAt(order.origin);
  return order.fleets <= origin.BattleFleets && order.platforms <= origin.WeaponsPlatforms;
}

PlayerTurnReport StartPlayerTurn(GameState& state, int player) {
  PlayerTurnReport report;
  // Set before ResolveUnrest, which looks only at the current player's sectors.
  state.CurrentPlayer = static_cast<uint8_t>(player);
  // A sector lost here turns neutral, so the production below passes over it.
  report.unrest = ResolveUnrest(state);
  report.warped = AdvanceWarp(state, player);
  // Production comes before the choices, so a choice counts from the next turn.
  ProducePlayerSectors(state, player);
  return report;
}

PlayerTurnReport PlayPlayerTurn(GameState& state, int player, const PlayerOrders& orders) {
  PlayerTurnReport report = StartPlayerTurn(state, player);
  SetProductionChoices(state, player, orders.production, report);
  StartLaunchPhase(state, player);
  LaunchAndLand(state, player, orders.launches, report);
  return report;
}

}  // namespace zeno
