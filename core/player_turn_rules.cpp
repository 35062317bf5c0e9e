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
  return OnMap(c) && state.SectorAt(c).Owner == OwnerCode(player);
}

// With no ship ready the launch menu is not shown, so nothing launches.
bool AnyShipReady(const GameState& state, int player) {
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
    const Mothership& ship = state.Ships[player][slot];
    if (ship.WarpTurn == 0 && ship.Status == kShipReady) return true;
  }
  return false;
}

void SetProductionChoices(GameState& state, int player, const PlayerOrders& orders,
                          PlayerTurnReport& report) {
  for (const ProductionOrder& order : orders.production) {
    if (!Owns(state, player, order.sector)) continue;
    if (order.choice < kProduceBattleFleets || order.choice > kProduceProductionLevel) continue;
    SetProductionChoice(state.SectorAt(order.sector), order.choice);
    ++report.productionChoicesSet;
  }
}

LaunchOutcome Launch(GameState& state, int player, const LaunchOrder& order) {
  if (!LaunchAccepted(state, player, order)) return LaunchOutcome::Refused;
  Mothership& ship = state.Ships[player][order.ship];
  if (order.battleFleets == 0 && order.weaponsPlatforms == 0) {
    DockShip(ship);
    return LaunchOutcome::NothingToLaunch;
  }
  Sector& origin = state.SectorAt(order.origin);
  origin.BattleFleets = static_cast<uint16_t>(origin.BattleFleets - order.battleFleets);
  origin.WeaponsPlatforms = static_cast<uint16_t>(origin.WeaponsPlatforms - order.weaponsPlatforms);
  ship.Origin = order.origin;
  ship.Destination = order.destination;
  ship.ArrivalTurn = ArrivalTurnFor(state, order.origin, order.destination);
  ship.BattleFleets = order.battleFleets;
  ship.WeaponsPlatforms = order.weaponsPlatforms;
  ship.WarpTurn = 1;
  return LaunchOutcome::Launched;
}

void PlayLaunchPhase(GameState& state, int player, const PlayerOrders& orders,
                     PlayerTurnReport& report) {
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) AdvanceRefuelling(state.Ships[player][slot]);
  if (!AnyShipReady(state, player)) return;
  for (const LaunchOrder& order : orders.launches)
    report.launches.push_back({order.ship, Launch(state, player, order)});
}

}  // namespace

bool LaunchAccepted(const GameState& state, int player, const LaunchOrder& order) {
  if (!Owns(state, player, order.origin)) return false;
  if (state.PlanetCount[player] == 1 && OwnStartSector(state, player) != order.origin) return false;
  if (order.ship < 1 || order.ship > kShipsWithBoxes) return false;
  const Mothership& ship = state.Ships[player][order.ship];
  if (ship.Status == kShipRefuelling || ship.WarpTurn > 0) return false;
  if (!OnMap(order.destination) || SectorDistance(order.origin, order.destination) == 0)
    return false;
  const Sector& origin = state.SectorAt(order.origin);
  return order.battleFleets <= origin.BattleFleets &&
         order.weaponsPlatforms <= origin.WeaponsPlatforms;
}

PlayerTurnReport PlayPlayerTurn(GameState& state, int player, const PlayerOrders& orders) {
  PlayerTurnReport report;
  state.CurrentPlayer = static_cast<uint8_t>(player);
  report.unrest = ResolveUnrest(state);
  report.warped = AdvanceWarp(state, player);
  // Production comes before the choices, so a choice counts from the next turn.
  ProducePlayerSectors(state, player);
  SetProductionChoices(state, player, orders, report);
  PlayLaunchPhase(state, player, orders, report);
  report.arrivals = PlayLandings(state, player, [&](const ArrivalResult& arrival) {
    if (arrival.homeCaptured)
      report.homeFalls.push_back(ResolveHomeCapture(state, arrival.sector, arrival.previousOwner));
  });
  report.victory = ClaimVictory(state);
  return report;
}

}  // namespace zeno
