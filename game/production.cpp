#include "game/production.h"

#include <cstdint>

#include "core/dialog.h"
#include "core/production_rules.h"
#include "core/sector_order.h"
#include "core/start_sector.h"
#include "game/phases.h"
#include "game/query.h"
#include "screen/display.h"

namespace zeno {

namespace {

constexpr uint8_t kNotACommand = 'z';  // the production menu's neutral LastKey

bool IsOwn(const Sector& s) {
  return s.Owner == OwnerCode(Game.CurrentPlayer);
}

}  // namespace

void ProductionPhase() {
  DrawBanner();
  SetColor(kWhite);
  // Production comes first, so a choice made in this phase counts from the next turn.
  ProducePlayerSectors(Game, Game.CurrentPlayer);
  Game.LastKey = kNotACommand;
  DialogScope dialog(Dialog::ProductionMenu);
  while (Game.LastKey != 'D') {
    DrawBanner();
    ShowMessage("PRODUCTION PHASE:  [S]ET PRODUCTION  [Q]UERY  [D]ONE");
    ReadCommandKey();
    if (Game.LastKey == 'Q') {
      QueryMenu();
      Game.LastKey = kNotACommand;
    } else if (Game.LastKey == 'S') {
      SetProduction();
    }
  }
}

void SetProduction() {
  ShowMessage(
      "SET PRODUCTION: [1] BATTLE FLEETS  [2] WEAPONS PLATFORMS  [3] DEFENSE BASES  [4] PRODUCTION "
      "LEVELS  [D]ONE");
  // A player who owns no sector sees its home sector and can change nothing.
  SectorCoord cursor = OwnStartSector().value_or(HomeSector());
  DialogScope dialog(Dialog::SetProduction, &cursor);
  do {
    HighlightSector(cursor);
    ShowSectorPanel(cursor);
    Game.LastKey = UpperCase(ReadKey());
    UnhighlightSector(cursor);
    Sector& sector = Game.SectorAt(cursor);
    if (Game.LastKey == 0) {
      OwnSectorNavigate(cursor, ReadKey());
    } else if (Game.LastKey >= '1' && Game.LastKey <= '4' && IsOwn(sector)) {
      SetProductionChoice(sector, Game.LastKey - '0');
    }
  } while (Game.LastKey != 'D');
  Game.LastKey = kNoCommandKey;
}

}  // namespace zeno
