/*
 * Runs the query menu and its branches, which browse sectors, tell where a ship is bound or print
 * a report. The one field of Game written here is LastKey, and through it a branch also tells the
 * menu what was typed last. The menu loops until that key is 'D', so a branch that closes on 'D'
 * must clear it if the menu is to stay open.
 */
#include "game/query.h"

#include <string>

#include "core/dialog.h"
#include "core/game_state.h"
#include "core/sector_order.h"
#include "persist/reports.h"
#include "screen/display.h"

namespace zeno {

namespace {

constexpr int kQueryableShips = 3;

// Nothing is printed unless the player says the printer is on line.
void PrintReportDialog() {
  ShowMessage("IS YOUR PRINTER ONLINE?  [Y/N]");
  Game.LastKey = UpperCase(ReadKey());
  if (Game.LastKey != 'Y') return;
  ShowMessage("[P]LAYER REPORT  [F]ULL REPORT  [C]ANCEL");
  Game.LastKey = UpperCase(ReadKey());
  if (Game.LastKey == 'P')
    PrintPlayerReport();
  else if (Game.LastKey == 'F')
    PrintSectorReport();
}

}  // namespace

void QueryMenu() {
  DialogScope dialog(Dialog::Query);
  Game.LastKey = kNoCommandKey;
  bool doneTyped = false;
  // Whatever key was read last decides: a "D" answered inside a sub-dialog ends the menu too.
  while (Game.LastKey != 'D') {
    DrawBanner();
    ShowMessage("QUERY?  [B]ROWSE SECTORS  [S]HIP DESTINATION  PRINT [R]EPORT  [D]ONE");
    ReadCommandKey();
    switch (Game.LastKey) {
      case 'S':
        ShipDestinationQuery();
        break;
      case 'D':
        doneTyped = true;
        break;
      case 'R':
        PrintReportDialog();
        break;
      case 'B':
        Intelligence();
        break;
      default:
        break;
    }
    DrawBanner();
  }
  // A 'D' typed at the menu's own prompt is left for the caller to replace; one that came from a
  // sub-dialog is cleared here.
  if (!doneTyped) Game.LastKey = kNoCommandKey;
}

void Intelligence() {
  SectorCoord cursor = HomeSector();
  do {
    HighlightSector(cursor);
    ShowSectorPanel(cursor);
    ShowMessage("INTELLIGENCE:  CURSOR TO SELECT  [D]ONE");
    Game.LastKey = UpperCase(ReadKey());
    UnhighlightSector(cursor);
    // A 0 announces a cursor key, whose code is fetched by the second read.
    if (Game.LastKey == 0) FreeNavigate(cursor, ReadKey());
  } while (Game.LastKey != 'D');
  // Clears the 'D' that ended the browsing, so that QueryMenu shows its menu again.
  Game.LastKey = kNoCommandKey;
}

void ShipDestinationQuery() {
  ShowMessage("QUERY SHIP DESTINATION:  SHIP NUMBER? ");
  ReadCommandKey();
  // A key that is not a digit gives 0, which the range test below refuses before CurrentShip is
  // asked for a record.
  const int number = Game.LastKey >= '0' && Game.LastKey <= '9' ? Game.LastKey - '0' : 0;
  // Only the player's own ships 1 to 3 that are on their way can be asked about.
  if (number < 1 || number > kQueryableShips || CurrentShip(number).Destination.Row == 0) {
    ShowMessageAndWait("INVALID SHIP NUMBER");
    return;
  }
  const Mothership& ship = CurrentShip(number);
  const SectorCoord d = ship.Destination;
  FrameShipBox(true, number);
  ShowSectorPanel(d);
  ShowMessage(ship.Name.Str() + " DESTINATION: SECTOR " + Game.SectorAt(d).Name.Str() +
              "  ARRIVAL: TURN " + std::to_string(ship.ArrivalTurn));
  WaitForKey();
  FrameShipBox(false, number);
}

}  // namespace zeno
