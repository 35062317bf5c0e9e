#include "game/combat.h"

#include <string>

#include "core/battle.h"
#include "core/counts.h"
#include "core/random.h"
#include "core/sound_setting.h"
#include "game/launch.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

std::string ShipName(int slot) {
  return CurrentShip(slot).Name.Str();
}

void ShowPanelOf(SectorCoord c) {
  ShowSectorPanel(c);
}

}  // namespace

void LandMothership(SectorCoord destination, int slot) {
  Sector& sector = Game.SectorAt(destination);
  Mothership& ship = CurrentShip(slot);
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
  if (ResolveBattle(sector, CurrentShip(slot)) == BattleOutcome::Captured)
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
  const Mothership& ship = CurrentShip(slot);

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
  DrawSectorDot(destination);

  if (slot == kCombinedForceSlot)
    ShowMessage("COMBINED ASSAULT SUCCESSFUL AT SECTOR " + sector.Name.Str());
  else
    ShowMessage("MOTHERSHIP " + ShipName(slot) + " CAPTURED PLANET AT SECTOR " + sector.Name.Str());

  // With sound, a home sector's capture goes on into the elimination and its
  // own pause; any other capture is celebrated with the race's fanfare.
  if (!SoundOn())
    WaitForKey();
  else if (!home)
    PlayRaceFanfare(Game.CurrentPlayer);
}

}  // namespace zeno
