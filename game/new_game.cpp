/*
 * Sets up and draws the starting galaxy and docks the motherships; Game.PlayerCount must be set
 * beforehand, since it decides how many homes are drawn and where they lie.
 */
#include "game/new_game.h"

#include "core/game_state.h"
#include "core/new_game_rules.h"
#include "draw/graphics.h"
#include "screen/colours.h"
#include "screen/galaxy_map.h"

namespace zeno {

void GenerateGalaxy() {
  SetUpNeutralSectors(Game);
  ForEachSectorInStepOrder(Game, [](const Sector& s) { DrawSectorDot(s.Coord()); });
  // The homes come after the neutral sectors, and their dots are then drawn again in their races'
  // colours.
  SetUpHomeSectors(Game);
  for (int p = 1; p <= Game.PlayerCount; ++p) {
    const SectorCoord home = HomeSectorOf(Game.PlayerCount, p);
    SetColor(LightRaceColour(p));
    DrawSectorDot(home);
    DrawHomeRing(home);
  }
}

void CreateMotherships() {
  DockMotherships(Game);
}

}  // namespace zeno
