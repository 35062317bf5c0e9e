/*
 * Runs the dialogs by which the current player sends motherships out. The launch menu leads to the
 * choice of an origin, then of a ship, then of its destination and its cargo, and last to the
 * confirmation. The ship's own record carries these choices from step to step, and cargo leaves
 * the origin's stock as soon as it is entered, so an abort has to put it back. The dialogs share
 * Game.LastKey, where 'D' closes a menu; a dialog that closes on it must therefore clear it before
 * returning to the menu that opened it.
 */
#include "game/launch.h"

#include <cstdint>
#include <string>

#include "core/counts.h"
#include "core/dialog.h"
#include "core/player_turn_rules.h"
#include "core/sector_order.h"
#include "core/start_sector.h"
#include "core/voyage_rules.h"
#include "game/phases.h"
#include "game/query.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kSpace = 32;
constexpr int kLaunchableShips = 3;

void Highlight(SectorCoord c) {
  HighlightSector(c);
}
void Unhighlight(SectorCoord c) {
  UnhighlightSector(c);
}
void ShowPanel(SectorCoord c) {
  ShowSectorPanel(c);
}
ScreenPoint PointOf(SectorCoord c) {
  return SectorScreenPos(c);
}

// Drawn exclusive-or: the second call with the same ends takes the line off.
void ToggleRouteLine(SectorCoord from, SectorCoord to) {
  const ScreenPoint a = PointOf(from);
  const ScreenPoint b = PointOf(to);
  DrawRouteLine(a.x, a.y, b.x, b.y);
}

// The arrival turn right-aligned in four characters.
std::string ArrivalText(int16_t turn) {
  std::string text = std::to_string(turn);
  // Turn 7 becomes three spaces and "7". The size test also guards the subtraction, which is
  // unsigned and would wrap around for a text longer than four characters.
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

std::string ShipMessage(const Mothership& ship, const std::string& tail) {
  return "MOTHERSHIP " + ship.Name.Str() + tail;
}

// Moves a cursor, starting on the origin, until <ENTER> confirms a different sector, then stores
// that sector and its arrival turn in the ship. There is no cancel key here: a player who has
// second thoughts confirms some sector and aborts in ConfirmLaunch.
void SetDestination(int slot, SectorCoord origin) {
  Mothership& ship = CurrentShip(slot);
  Highlight(origin);
  SectorCoord cursor = origin;
  DialogScope dialog(Dialog::Destination, &cursor);
  do {
    const bool onOrigin = SectorDistance(origin, cursor) == 0;
    // Worked out anew for each cursor position, so the turn stored on <ENTER> is the one that
    // belongs to the confirmed sector.
    const int16_t arrival = ArrivalTurnFor(Game, origin, cursor);
    ShowPanel(cursor);
    ShowMessage("SET DESTINATION:  <CURSOR> TO SELECT   <ENTER> TO CONFIRM   TURN OF ARRIVAL: " +
                (onOrigin ? std::string("0") : ArrivalText(arrival)));
    ToggleRouteLine(origin, cursor);
    Game.LastKey = UpperCase(ReadKey());
    // The line has to come off before the cursor moves: drawn with other ends, it would add a
    // second line and leave the first one standing.
    ToggleRouteLine(origin, cursor);
    // A cursor key arrives as two reads, a 0 and then its code; the second read fetches the code
    // for FreeNavigate.
    if (Game.LastKey == 0) {
      FreeNavigate(cursor, ReadKey());
    } else if (Game.LastKey == kEnter) {
      if (onOrigin) {
        ShowMessageAndWait("SHIP CANNOT WARP TO ITS OWN ORIGIN");
        // Without this the <ENTER> just refused would still satisfy the loop's end test, and the
        // ship would be left without a new destination.
        Game.LastKey = kNoCommandKey;
      } else {
        ship.Destination = cursor;
        ship.ArrivalTurn = arrival;
      }
    }
  } while (Game.LastKey != kEnter);
  Game.LastKey = kNoCommandKey;
}

// Loads one kind of cargo from the origin: asks until the number is no more
// than the stock there. Both cargo kinds share the dialog.
struct CargoKind {
  // Pointers to members choose the fields: with kFleets, origin.*stock is the sector's
  // BattleFleets and ship.*cargo is the ship's.
  uint16_t Sector::*stock;
  uint16_t Mothership::*cargo;
  const char* prompt;
  int entryX;
  bool panelFirst;  // the fleets prompt shows the origin's panel first
  Dialog dialog;
  void (*showCargo)(int slot);
};

constexpr CargoKind kFleets{&Sector::BattleFleets,
                            &Mothership::BattleFleets,
                            "TAKE HOW MANY BATTLE FLEETS? ",
                            406,
                            true,
                            Dialog::FleetCount,
                            ShowShipFleets};
constexpr CargoKind kWeapons{&Sector::WeaponsPlatforms,
                             &Mothership::WeaponsPlatforms,
                             "TAKE HOW MANY WEAPONS PLATFORMS? ",
                             424,
                             false,
                             Dialog::PlatformCount,
                             ShowShipWeapons};

// Needs the ship's Origin and Destination to be set: the first leads to the stock, and both are
// the ends of the route line shown while the number is typed.
void TakeCargo(int slot, const CargoKind& kind) {
  Mothership& ship = CurrentShip(slot);
  Sector& origin = Game.SectorAt(ship.Origin);
  DialogScope dialog(kind.dialog);
  for (;;) {
    // With no stock there is nothing to ask; the cargo is still set to 0 so that no earlier figure
    // stays in the record.
    if (origin.*kind.stock == 0) {
      ship.*kind.cargo = 0;
      kind.showCargo(slot);
      return;
    }
    if (kind.panelFirst) ShowPanel(ship.Origin);
    ShowMessage(kind.prompt);
    ToggleRouteLine(ship.Origin, ship.Destination);
    int16_t number = 0;
    ReadNumber(number, kind.entryX, 467);
    ToggleRouteLine(ship.Origin, ship.Destination);
    // A negative entry counts as more than any stock.
    const uint16_t taken = static_cast<uint16_t>(number);
    if (taken > origin.*kind.stock) {
      ShowInvalidEntry();
      ship.*kind.cargo = 0;
      continue;
    }
    // The test above keeps this from going below zero: taking 15 from a stock of 40 leaves 25, and
    // the ship gets the 15.
    origin.*kind.stock = static_cast<uint16_t>(origin.*kind.stock - taken);
    if (taken > 0) ShowPanel(ship.Origin);
    ship.*kind.cargo = taken;
    kind.showCargo(slot);
    return;
  }
}

void TakeBattleFleets(int slot) {
  TakeCargo(slot, kFleets);
}
void TakeWeaponsPlatforms(int slot) {
  TakeCargo(slot, kWeapons);
}

// Settles the launch in one of three ways: an abort returns the cargo and docks the ship, an empty
// ship is docked, and a loaded one enters warp. Origin and destination are copied first, so the
// panel and the highlight do not depend on the record once it has been docked.
void ConfirmLaunch(int slot) {
  Mothership& ship = CurrentShip(slot);
  const SectorCoord origin = ship.Origin;
  const SectorCoord destination = ship.Destination;
  DialogScope dialog(Dialog::ConfirmLaunch);
  ShowMessage("LAUNCH MOTHERSHIP " + ship.Name.Str() + "? <SPACE> LAUNCH  [A]BORT");
  ToggleRouteLine(origin, destination);
  do {
    Game.LastKey = UpperCase(ReadKey());
  } while (Game.LastKey != 'A' && Game.LastKey != kSpace);
  ToggleRouteLine(origin, destination);

  Sector& source = Game.SectorAt(origin);
  if (Game.LastKey == 'A') {
    // TakeCargo has already taken these units from the stock. They must go back before
    // ResetMothership, because the amounts are read from the ship's record.
    source.BattleFleets = AddUnits(source.BattleFleets, ship.BattleFleets);
    source.WeaponsPlatforms = AddUnits(source.WeaponsPlatforms, ship.WeaponsPlatforms);
    ResetMothership(slot);
    ShowPanel(origin);
    ShowMessageAndWait("LAUNCH ABORTED");
  } else if (ship.BattleFleets == 0 && ship.WeaponsPlatforms == 0) {
    // Both cargo counts are 0, so there is nothing to give back to the origin.
    ShowPanel(origin);
    ResetMothership(slot);
    ShowMessageAndWait("NOTHING TO LAUNCH");
  } else {
    // A WarpTurn above 0 marks the ship as under way: ChooseShip refuses to launch it again while
    // this holds.
    ship.WarpTurn = 1;
    LightWarpGauge(Game.CurrentPlayer, slot);
    ShowMessage(ShipMessage(ship, " IN ROUTE TO SECTOR " + Game.SectorAt(destination).Name.Str() +
                                      "     ARRIVAL: TURN " + ArrivalText(ship.ArrivalTurn)));
    ToggleRouteLine(origin, destination);
    if (Game.SoundFlag == 'y') LaunchSweep();
    WaitForKey();
    ToggleRouteLine(origin, destination);
  }
  Unhighlight(origin);
}

// The ship number is the typed digit; "0" and any key but a digit give 0.
int ShipNumberOf(uint8_t key) {
  return key >= '1' && key <= '9' ? key - '0' : 0;
}

// Takes one ship number and, if that ship is free, leads it through the whole launch from this
// origin. Digits 4 to 9 are refused as invalid, and a ship that is refuelling or in warp is
// refused with a message.
void ChooseShip(SectorCoord origin) {
  DialogScope dialog(Dialog::ShipNumber, &origin);
  Highlight(origin);
  ShowMessage("LAUNCH SHIP NUMBER:");
  Game.LastKey = UpperCase(ReadKey());
  SetTextRatio(1, 1, 4, 3);
  DrawText(385, 467, std::string(1, static_cast<char>(Game.LastKey)));
  SetTextRatio(1, 1, 1, 1);
  WaitForKey();

  const int number = ShipNumberOf(Game.LastKey);
  if (number == 0) {
    Game.LastKey = 'D';  // ends the origin dialog as well
  } else if (number > kLaunchableShips) {
    ShowInvalidEntry();
  } else if (Mothership& ship = CurrentShip(number); ship.Status == kShipRefuelling) {
    ShowMessageAndWait(ShipMessage(ship, " IS REFUELING"));
  } else if (ship.WarpTurn > 0) {
    ShowMessageAndWait(ShipMessage(ship, " ALREADY IN WARP SPACE"));
  } else {
    FrameShipBox(true, number);
    // Stored before the dialogs run, because TakeCargo and ConfirmLaunch find the origin through
    // the ship's record.
    ship.Origin = origin;
    ShowShipOrigin(origin, number);
    SetDestination(number, origin);
    TakeBattleFleets(number);
    TakeWeaponsPlatforms(number);
    ConfirmLaunch(number);
    FrameShipBox(false, number);
  }
  Unhighlight(origin);
}

void SelectOrigin() {
  // A player who owns no sector has nothing to launch from.
  const std::optional<SectorCoord> start = OwnStartSector();
  if (!start) {
    Game.LastKey = kNoCommandKey;
    return;
  }
  SectorCoord cursor = *start;
  DialogScope dialog(Dialog::SelectOrigin, &cursor);
  // With a single sector there is no origin to select, so one ship is asked for and control goes
  // back to the launch menu.
  if (Game.PlanetCount[Game.CurrentPlayer] == 1) {
    ChooseShip(cursor);
  } else {
    do {
      ShowMessage("SELECT ORIGIN:  <CURSOR> TO SELECT   <ENTER> TO CONFIRM   [D]ONE");
      Highlight(cursor);
      ShowPanel(cursor);
      Game.LastKey = UpperCase(ReadKey());
      Unhighlight(cursor);
      if (Game.LastKey == 0)
        OwnSectorNavigate(cursor, ReadKey());
      else if (Game.LastKey == kEnter)
        ChooseShip(cursor);
    } while (Game.LastKey != 'D');
  }
  // Clears the 'D' that closed this dialog, which would otherwise end LaunchPhase's menu too.
  Game.LastKey = kNoCommandKey;
}

}  // namespace

// Callers must first take from the record what they still need: ConfirmLaunch returns the cargo,
// and LandJointly gathers the joint force, before calling this.
void ResetMothership(int slot) {
  DockShip(CurrentShip(slot));
  if (slot == kCombinedForceSlot) return;  // the combined force has no box
  LightWarpGauge(Game.CurrentPlayer, slot);
  ClearShipBoxes(Game.CurrentPlayer, slot);
}

void LaunchPhase() {
  Game.LastKey = kNoCommandKey;
  StartLaunchPhase(Game, Game.CurrentPlayer);
  // Asked once, after StartLaunchPhase: the menu therefore stays open after the last ready ship
  // has left, until the player types 'D'.
  const bool anyReady = AnyShipReady(Game, Game.CurrentPlayer);
  DialogScope dialog(Dialog::LaunchMenu);
  // With no ship ready the menu is not shown at all.
  while (anyReady && Game.LastKey != 'D') {
    DrawBanner();
    ShowMessage("LAUNCH PHASE:  [L]AUNCH  [Q]UERY  [D]ONE");
    ReadCommandKey();
    if (Game.LastKey == 'Q') {
      QueryMenu();
      // QueryMenu leaves a 'D' typed at its own prompt in LastKey; unless replaced, it would close
      // the launch menu as well.
      Game.LastKey = kAfterQueryKey;
    } else if (Game.LastKey == 'L') {
      SelectOrigin();
    }
  }
  // A refuelling ship's "R" mark goes.
  for (int slot = 1; slot <= kLaunchableShips; ++slot)
    if (CurrentShip(slot).Status == kShipRefuelling) ClearShipBoxes(Game.CurrentPlayer, slot);
}

}  // namespace zeno
