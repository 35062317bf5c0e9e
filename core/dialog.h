// Which dialog is reading keys, and the sector its cursor is on: what a
// player sees on the screen, told to whoever answers the keys (a computer
// player). The dialogs name themselves with a DialogScope.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace zeno {

enum class Dialog : uint8_t {
  None,            // the intro, the set-up screen
  GameMenu,        // "GAME PHASE: ..." and its yes/no questions
  ProductionMenu,  // "PRODUCTION PHASE: ..."
  SetProduction,   // the production cursor
  LaunchMenu,      // "LAUNCH PHASE: ..."
  SelectOrigin,    // the origin cursor
  ShipNumber,      // "LAUNCH SHIP NUMBER:"
  Destination,     // the destination cursor
  FleetCount,      // "TAKE HOW MANY BATTLE FLEETS? "
  PlatformCount,   // "TAKE HOW MANY WEAPONS PLATFORMS? "
  ConfirmLaunch,   // "<SPACE> LAUNCH  [A]BORT"
  LandingMenu,     // "LANDING PHASE: ..."
  Query,           // the query menu and its sub-dialogs
  Message,         // a message that waits for any key
  Victory,         // the victory message
};

struct DialogContext {
  Dialog dialog = Dialog::None;
  const SectorCoord* cursor = nullptr;  // the cursor dialogs' sector
};

// The dialog now reading keys.
const DialogContext& CurrentDialog();

// Counts the player turns begun in this run. Whoever answers the keys keeps
// what it planned for one player turn only, even when a restored game plays
// the same turn of the same player again.
uint32_t PlayerTurnsBegun();
void BeginPlayerTurn();

// Names the dialog for as long as it lives; the one it interrupted comes back after.
class DialogScope {
 public:
  explicit DialogScope(Dialog dialog, const SectorCoord* cursor = nullptr);
  ~DialogScope();
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;

 private:
  DialogContext previous_;
};

}  // namespace zeno
