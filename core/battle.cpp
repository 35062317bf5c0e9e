#include "core/battle.h"

namespace zeno {

namespace {

// Single exchanges while both sides have units. A side that cannot pay its
// whole loss loses what it has left and the other side loses nothing.
void Exchange(uint16_t& attacker, uint16_t& defender, uint16_t attackerLoss,
              uint16_t defenderLoss) {
  while (attacker > 0 && defender > 0) {
    if (attacker < attackerLoss) {
      attacker = 0;
    } else if (defender < defenderLoss) {
      defender = 0;
    } else {
      attacker = static_cast<uint16_t>(attacker - attackerLoss);
      defender = static_cast<uint16_t>(defender - defenderLoss);
    }
  }
}

// The platforms' end of a battle: platforms on platforms, then on the bases.
BattleOutcome PlatformAssault(Sector& sector, Mothership& ship) {
  PlatformDuel(sector, ship);
  if (ship.WeaponsPlatforms == 0) return BattleOutcome::Failed;
  PlatformsOnBases(sector, ship);
  return ship.WeaponsPlatforms == 0 ? BattleOutcome::Failed : BattleOutcome::Captured;
}

}  // namespace

void FleetDuel(Sector& sector, Mothership& ship) {
  Exchange(ship.BattleFleets, sector.BattleFleets, 1, 1);
}

void PlatformDuel(Sector& sector, Mothership& ship) {
  Exchange(ship.WeaponsPlatforms, sector.WeaponsPlatforms, 1, 1);
}

void PlatformsOnFleets(Sector& sector, Mothership& ship) {
  Exchange(ship.WeaponsPlatforms, sector.BattleFleets, 2, 1);
}

void PlatformsOnBases(Sector& sector, Mothership& ship) {
  Exchange(ship.WeaponsPlatforms, sector.DefenseBases, 1, 2);
}

void FleetsOnBases(Sector& sector, Mothership& ship) {
  Exchange(ship.BattleFleets, sector.DefenseBases, 2, 1);
}

void FleetsOnPlatforms(Sector& sector, Mothership& ship) {
  Exchange(ship.BattleFleets, sector.WeaponsPlatforms, 1, 2);
}

BattleOutcome ResolveBattle(Sector& sector, Mothership& ship) {
  FleetDuel(sector, ship);
  if (ship.BattleFleets == 0 && ship.WeaponsPlatforms == 0) return BattleOutcome::Failed;

  if (sector.BattleFleets > 0) {
    // The attacker's fleets are gone: its platforms fight on alone.
    PlatformsOnFleets(sector, ship);
    if (ship.WeaponsPlatforms == 0) return BattleOutcome::Failed;
    return PlatformAssault(sector, ship);
  }

  FleetsOnPlatforms(sector, ship);
  if (ship.BattleFleets == 0) return PlatformAssault(sector, ship);

  // The sector's fleets and platforms are gone; only its bases are left.
  PlatformsOnBases(sector, ship);
  if (sector.DefenseBases == 0) return BattleOutcome::Captured;
  FleetsOnBases(sector, ship);
  return sector.DefenseBases == 0 ? BattleOutcome::Captured : BattleOutcome::Failed;
}

}  // namespace zeno
