/*
 * Lands a player's ships on their destination sectors. PlayLandings merges a joint arrival into
 * the combined force and resolves that record first, then walks the ordinary ships in slot order;
 * each arrival either adds its cargo to an own garrison or goes through ResolveBattle. The steps
 * pass cargo on through the GameState, so StartLandingPhase has to run before GatherJointArrival,
 * which adds to whatever the combined force already holds.
 */
#include "core/landing_rules.h"

#include "core/battle.h"
#include "core/counts.h"
#include "core/random.h"

namespace zeno {

namespace {

// The survivors hold the sector; the fighting has cost it some production.
void Capture(GameState& state, int player, Sector& sector, const Mothership& ship) {
  // The old owner is read before it is overwritten; a result of 0 means no player's count has to
  // drop.
  if (int loser = PlayerOfOwner(sector.Owner); loser != 0) LowerPlanetCount(state, loser);
  sector.Owner = OwnerCode(player);
  RaisePlanetCount(state, player);
  if (sector.HomeMark != kNeutral) state.HomeCaptured = 1;
  sector.WeaponsPlatforms = ship.WeaponsPlatforms;
  sector.BattleFleets = ship.BattleFleets;
  // RandomDraw(n) gives 0..n-1, so a level of 8 becomes 0..7, and a level of 0 stays 0.
  sector.ProductionLevel = static_cast<uint8_t>(RandomDraw(sector.ProductionLevel));
  SetProductionChoice(sector, kProduceNothing);
}

}  // namespace

void StartLandingPhase(GameState& state, int player) {
  state.HomeCaptured = 0;
  Mothership& force = state.Ships[player][kCombinedForceSlot];
  force.BattleFleets = 0;
  force.WeaponsPlatforms = 0;
}

void GatherJointArrival(GameState& state, int player, const ShipSlots& joint) {
  auto& ships = state.Ships[player];
  for (int slot : joint) ships[slot].Status = kShipLanded;
  Mothership& force = ships[kCombinedForceSlot];
  // The first listed ship supplies the destination, so `joint` must hold at least one slot;
  // PlayLandings checks its count first.
  force.Destination = ships[joint.slots[0]].Destination;
  for (int slot : joint) {
    force.BattleFleets = AddUnits(force.BattleFleets, ships[slot].BattleFleets);
    force.WeaponsPlatforms = AddUnits(force.WeaponsPlatforms, ships[slot].WeaponsPlatforms);
    DockShip(ships[slot]);
  }
}

bool ArrivalIsBattle(const GameState& state, int player, int slot) {
  const Mothership& ship = state.Ships[player][slot];
  return state.SectorAt(ship.Destination).Owner != ship.Race;
}

ArrivalResult ResolveArrival(GameState& state, int player, int slot) {
  Mothership& ship = state.Ships[player][slot];
  Sector& sector = state.SectorAt(ship.Destination);
  ArrivalResult result;
  result.slot = slot;
  result.sector = ship.Destination;
  // Kept now because Capture overwrites the owner, and the caller still needs it to settle a
  // fallen home.
  result.previousOwner = sector.Owner;
  if (!ArrivalIsBattle(state, player, slot)) {
    sector.BattleFleets = AddUnits(sector.BattleFleets, ship.BattleFleets);
    sector.WeaponsPlatforms = AddUnits(sector.WeaponsPlatforms, ship.WeaponsPlatforms);
    result.outcome = LandingOutcome::Reinforced;
  } else if (ResolveBattle(sector, ship) == BattleOutcome::Captured) {
    Capture(state, player, sector, ship);
    result.outcome = LandingOutcome::Captured;
    // Capture leaves the home mark in place, so it can still be read here.
    result.homeCaptured = sector.HomeMark != kNeutral;
  } else {
    result.outcome = LandingOutcome::Failed;
  }
  // Docking comes last, as the branches above still read the cargo through this reference.
  DockShip(ship);
  return result;
}

void SetLanded(GameState& state, int player, int slot) {
  state.Ships[player][slot].Status = kShipLanded;
}

std::vector<ArrivalResult> PlayLandings(GameState& state, int player,
                                        const AfterArrival& afterEach) {
  std::vector<ArrivalResult> arrivals;
  const auto arrived = [&](const ArrivalResult& arrival) {
    arrivals.push_back(arrival);
    // The default `afterEach` is an empty function, and calling that would throw.
    if (afterEach) afterEach(arrival);
  };
  StartLandingPhase(state, player);
  if (const ShipSlots joint = FindJointArrival(state, player); joint.count > 0) {
    GatherJointArrival(state, player, joint);
    arrived(ResolveArrival(state, player, kCombinedForceSlot));
  }
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
    if (!ArrivesThisTurn(state, player, slot)) continue;
    const ArrivalResult arrival = ResolveArrival(state, player, slot);
    // The combined force needs no such step: GatherJointArrival has already marked its member
    // ships as landed.
    SetLanded(state, player, slot);
    arrived(arrival);
  }
  return arrivals;
}

LandingsAhead PlayLandingsAhead(const GameState& state, int player) {
  // The generator is a global outside GameState, so copying the state does not protect it. Its
  // value is saved here and put back once the landings have made their draws.
  const uint32_t generator = RandomState();
  LandingsAhead ahead{.state = state, .arrivals = {}};
  ahead.arrivals = PlayLandings(ahead.state, player);
  SeedRandom(generator);
  return ahead;
}

}  // namespace zeno
