#include "core/start_sector.h"

#include "core/sector_order.h"

namespace zeno {

std::optional<SectorCoord> OwnStartSector() {
  const char own = OwnerCode(Game.CurrentPlayer);
  const SectorCoord home = HomeSector();
  if (!home.IsNone() && Game.SectorAt(home).Owner == own) return home;
  std::optional<SectorCoord> first;
  ForEachSectorInStepOrder(Game, [&](const Sector& s) {
    if (!first && s.Owner == own) first = s.Coord();
  });
  return first;
}

}  // namespace zeno
