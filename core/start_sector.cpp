/*
 * Picks the sector where a player's dialogs open, trying the home before searching the galaxy.
 */
#include "core/start_sector.h"

#include "core/sector_order.h"

namespace zeno {

std::optional<SectorCoord> OwnStartSector() {
  return OwnStartSector(Game, Game.CurrentPlayer);
}

std::optional<SectorCoord> OwnStartSector(const GameState& state, int player) {
  const char own = OwnerCode(player);
  const SectorCoord home = HomeSectorOf(state.PlayerCount, player);
  if (!home.IsNone() && state.SectorAt(home).Owner == own) return home;
  std::optional<SectorCoord> first;
  // The walk visits every sector, so `!first` keeps a later match from replacing the earliest.
  ForEachSectorInStepOrder(state, [&](const Sector& s) {
    if (!first && s.Owner == own) first = s.Coord();
  });
  return first;
}

}  // namespace zeno
