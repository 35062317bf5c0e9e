#include "game/combat.h"

#include <string>

#include "game/counts.h"
#include "game/launch.h"
#include "game/random.h"
#include "game/sound_setting.h"
#include "sound/tunes.h"
#include "ui/display.h"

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

Mothership& ShipOfSlot(int slot) {
  return Game.Ships[Game.CurrentPlayer][slot];
}

std::string ShipName(int slot) {
  return ShipOfSlot(slot).Name.Str();
}

void ShowPanelOf(SectorCoord c) {
  ShowSectorPanel(c.Row, c.Column, c.Level);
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

bool SameArrival(int slotA, int slotB) {
  const Mothership& a = ShipOfSlot(slotA);
  const Mothership& b = ShipOfSlot(slotB);
  return a.ArrivalTurn == b.ArrivalTurn && a.Destination == b.Destination;
}

void LandMothership(SectorCoord destination, int slot) {
  Sector& sector = Game.SectorAt(destination);
  Mothership& ship = ShipOfSlot(slot);
  if (sector.Owner != ship.Race) {
    FightBattle(destination, slot);
    return;
  }
  sector.BattleFleets = AddUnits(sector.BattleFleets, ship.BattleFleets);
  sector.WeaponsPlatforms = AddUnits(sector.WeaponsPlatforms, ship.WeaponsPlatforms);
  ShowPanelOf(destination);
  ResetMothership(slot);
  if (slot == kCombinedForceSlot)
    ShowMessage("COMBINED LANDING SUCCESSFUL AT SECTOR " + sector.Name.Str());
  else
    ShowMessage("MOTHERSHIP " + ShipName(slot) + " SUCCESSFULLY LANDED AT SECTOR " +
                sector.Name.Str());
  if (SoundOn()) LandingSweep();
  WaitForKey();
}

void FightBattle(SectorCoord destination, int slot) {
  Sector& sector = Game.SectorAt(destination);
  if (SoundOn()) {
    DrawBanner();
    ShowMessage("DROPPING TO IMPULSE POWER...");
    LandingSweep();
    ShowMessage("BATTLE RAGES AT SECTOR " + sector.Name.Str() + "!");
    BattleNoise();
  }
  if (ResolveBattle(sector, ShipOfSlot(slot)) == BattleOutcome::Captured)
    CaptureSector(destination, slot);
  else
    FailAttack(destination, slot);
}

void FailAttack(SectorCoord destination, int slot) {
  ResetMothership(slot);
  ShowPanelOf(destination);
  ShowMessage("ATTACK FAILED!  LANDING UNSUCCESSFUL");
  if (SoundOn()) FailureTune();
  WaitForKey();
}

void CaptureSector(SectorCoord destination, int slot) {
  Sector& sector = Game.SectorAt(destination);
  const Mothership& ship = ShipOfSlot(slot);

  if (int loser = PlayerOfOwner(sector.Owner); loser != 0) LowerPlanetCount(loser);
  sector.Owner = OwnerCode(Game.CurrentPlayer);
  RaisePlanetCount(Game.CurrentPlayer);
  const bool home = sector.HomeMark != kNeutral;
  if (home) Game.HomeCaptured = 1;

  sector.WeaponsPlatforms = ship.WeaponsPlatforms;
  sector.BattleFleets = ship.BattleFleets;
  // The fighting has cost the planet some of its production.
  sector.ProductionLevel = static_cast<uint8_t>(RandomDraw(sector.ProductionLevel));
  SetProductionChoice(sector, kProduceNothing);

  ShowPanelOf(destination);
  ResetMothership(slot);
  DrawSectorDot(destination.Row, destination.Column, destination.Level);

  if (slot == kCombinedForceSlot)
    ShowMessage("COMBINED ASSAULT SUCCESSFUL AT SECTOR " + sector.Name.Str());
  else
    ShowMessage("MOTHERSHIP " + ShipName(slot) + " CAPTURED PLANET AT SECTOR " + sector.Name.Str());

  // With sound, a home sector's capture goes on into the elimination and its
  // own pause; any other capture is celebrated with the race's fanfare.
  if (!SoundOn())
    WaitForKey();
  else if (!home)
    PlayRaceFanfare();
}

}  // namespace zeno
