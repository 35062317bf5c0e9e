// What a saved game must hold before it replaces the game in memory. Files
// the game writes always pass; anything else is refused whole.
#include <string>

#include "core/save_record.h"

namespace zeno {

namespace {

bool IsRaceCode(char c) {
  return PlayerOfOwner(c) != 0;
}
bool IsOwnerCode(char c) {
  return c == kNeutral || IsRaceCode(c);
}

bool IsGridCoordOrNone(SectorCoord c) {
  if (c.IsNone()) return true;
  return c.Row >= 1 && c.Row <= kRows && c.Column >= 1 && c.Column <= kColumns && c.Level >= 1 &&
         c.Level <= kLevels;
}

std::string CheckSector(const Sector& s, int r, int c, int l, int playerCount) {
  if (s.Row != r || s.Column != c || s.Level != l) return "sector coordinates";
  if (!IsOwnerCode(s.Owner)) return "owner code";
  if (s.Owner != kNeutral && PlayerOfOwner(s.Owner) > playerCount) return "owner not in play";
  if (!IsOwnerCode(s.HomeMark)) return "home mark";
  if (s.ProductionChoice > kProduceProductionLevel) return "production choice";
  if (s.ProductionCode.Length != 2 ||
      s.ProductionCode.Str() != ProductionCodeText(s.ProductionChoice))
    return "production code";
  return {};
}

std::string CheckShip(const Mothership& m) {
  if (m.Name.Length > 11) return "ship name";
  if (!IsGridCoordOrNone(m.Origin) || !IsGridCoordOrNone(m.Destination)) return "ship coordinates";
  if (!IsRaceCode(m.Race)) return "ship race";
  if (m.Status != 'g' && m.Status != 'l' && m.Status != 'r') return "ship status";
  if (m.WarpTurn > 10) return "warp turn";
  return {};
}

}  // namespace

std::string CheckSavedGame(const DecodedSave& save) {
  const int players = save.PlayerCount;
  if (players < 2 || players > kMaxPlayers) return "player count";
  for (int p = 1; p <= players; ++p) {
    if (save.PlayerStatus[p] != 'a' && save.PlayerStatus[p] != 'x') return "player status";
    // Only the records of the players in play are copied; the others may be anything.
    for (int s = 1; s <= kShipSlots; ++s)
      if (std::string why = CheckShip(save.Ships[p][s]); !why.empty()) return why;
  }
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l)
        if (std::string why = CheckSector(save.Sectors[r][c][l], r, c, l, players); !why.empty())
          return why;
  return {};
}

}  // namespace zeno
