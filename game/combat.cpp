#include "game/combat.h"

#include <string>

#include "core/sound_setting.h"
#include "game/launch.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

std::string ShipName(int slot) {
  return CurrentShip(slot).Name.Str();
}

std::string SectorName(SectorCoord c) {
  return Game.SectorAt(c).Name.Str();
}

// With sound the battle is announced before it is fought, and its noise
// reseeds the random generator that a capture then draws from.
void AnnounceBattle(SectorCoord sector) {
  DrawBanner();
  ShowMessage("DROPPING TO IMPULSE POWER...");
  LandingSweep();
  ShowMessage("BATTLE RAGES AT SECTOR " + SectorName(sector) + "!");
  BattleNoise();
}

void ShowReinforcement(const ArrivalResult& arrival) {
  ShowSectorPanel(arrival.sector);
  ResetMothership(arrival.slot);
  const std::string name = SectorName(arrival.sector);
  if (arrival.slot == kCombinedForceSlot)
    ShowMessage("COMBINED LANDING SUCCESSFUL AT SECTOR " + name);
  else
    ShowMessage("MOTHERSHIP " + ShipName(arrival.slot) + " SUCCESSFULLY LANDED AT SECTOR " + name);
  if (SoundOn()) LandingSweep();
  WaitForKey();
}

void ShowFailedAttack(const ArrivalResult& arrival) {
  ResetMothership(arrival.slot);
  ShowSectorPanel(arrival.sector);
  ShowMessage("ATTACK FAILED!  LANDING UNSUCCESSFUL");
  if (SoundOn()) FailureTune();
  WaitForKey();
}

void ShowCapture(const ArrivalResult& arrival) {
  ShowSectorPanel(arrival.sector);
  ResetMothership(arrival.slot);
  DrawSectorDot(arrival.sector);
  const std::string name = SectorName(arrival.sector);
  if (arrival.slot == kCombinedForceSlot)
    ShowMessage("COMBINED ASSAULT SUCCESSFUL AT SECTOR " + name);
  else
    ShowMessage("MOTHERSHIP " + ShipName(arrival.slot) + " CAPTURED PLANET AT SECTOR " + name);

  // With sound, a home sector's capture goes on into the elimination and its
  // own pause; any other capture is celebrated with the race's fanfare.
  if (!SoundOn())
    WaitForKey();
  else if (!arrival.homeCaptured)
    PlayRaceFanfare(Game.CurrentPlayer);
}

}  // namespace

ArrivalResult LandMothership(int slot) {
  const int player = Game.CurrentPlayer;
  if (SoundOn() && ArrivalIsBattle(Game, player, slot))
    AnnounceBattle(CurrentShip(slot).Destination);
  const ArrivalResult arrival = ResolveArrival(Game, player, slot);
  switch (arrival.outcome) {
    case LandingOutcome::Reinforced:
      ShowReinforcement(arrival);
      break;
    case LandingOutcome::Captured:
      ShowCapture(arrival);
      break;
    case LandingOutcome::Failed:
      ShowFailedAttack(arrival);
      break;
  }
  return arrival;
}

}  // namespace zeno
