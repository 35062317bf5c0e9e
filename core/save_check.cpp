// What a saved game must hold before it replaces the game in memory: a state
// that the game's own rules can reach. Files the game writes always pass;
// anything else is refused whole.
#include <cstdint>
#include <string>

#include "core/save_record.h"
#include "core/sector_order.h"

namespace zeno {

namespace {

// The check's reading of a saved game: which players are in play and alive.
class SavedGame {
 public:
  explicit SavedGame(const DecodedSave& save) : save_(save) {}

  int Players() const { return save_.PlayerCount; }
  bool InPlay(int player) const { return player >= 1 && player <= Players(); }
  bool Alive(int player) const {
    return InPlay(player) && save_.PlayerStatus[player] == kPlayerAlive;
  }
  int AliveCount() const {
    int alive = 0;
    for (int p = 1; p <= Players(); ++p) alive += Alive(p);
    return alive;
  }

 private:
  const DecodedSave& save_;
};

bool IsGridSector(SectorCoord c) {
  return c.Row >= 1 && c.Row <= kRows && c.Column >= 1 && c.Column <= kColumns && c.Level >= 1 &&
         c.Level <= kLevels;
}

std::string DigitsOf(int r, int c, int l) {
  return std::to_string(r) + std::to_string(c) + std::to_string(l);
}

// Owners: neutral or a living player. An eliminated race's sectors all pass
// to its conqueror at once, and a race gains sectors only while it lives.
std::string CheckOwner(const Sector& s, const SavedGame& game) {
  if (s.Owner == kNeutral) return {};
  const int owner = PlayerOfOwner(s.Owner);
  if (owner == 0) return "owner code";
  if (!game.InPlay(owner)) return "owner not in play";
  if (!game.Alive(owner)) return "owner eliminated";
  return {};
}

// A home mark stays on its race's home sector, held by that race, until the
// sector is captured (which eliminates the race) or rebels: then it is gone.
std::string CheckHomeMark(const Sector& s, const SavedGame& game) {
  if (s.HomeMark == kNeutral) return {};
  const int race = PlayerOfOwner(s.HomeMark);
  if (race == 0) return "home mark";
  if (HomeSectorOf(game.Players(), race) != s.Coord()) return "home mark off its home";
  if (!game.Alive(race)) return "home mark of an eliminated race";
  if (s.Owner != s.HomeMark) return "home not held by its race";
  return {};
}

std::string CheckSector(const Sector& s, int r, int c, int l, const SavedGame& game, int winner) {
  if (s.Row != r || s.Column != c || s.Level != l) return "sector coordinates";
  if (s.Name.Length != 3 || s.Name.Str() != DigitsOf(r, c, l)) return "sector name";
  if (std::string why = CheckOwner(s, game); !why.empty()) return why;
  if (winner != 0 && s.Owner != OwnerCode(winner)) return "won galaxy not the winner's";
  if (std::string why = CheckHomeMark(s, game); !why.empty()) return why;
  if (s.ResourceLevel < 1 || s.ResourceLevel > 10) return "resource level";
  if (s.ProductionLevel > s.ResourceLevel) return "production level";
  if (s.ProductionChoice > kProduceProductionLevel) return "production choice";
  if (s.ProductionCode.Length != 2 ||
      s.ProductionCode.Str() != ProductionCodeText(s.ProductionChoice))
    return "production code";
  return {};
}

// Docked: no voyage and no cargo, as every landing and every aborted launch
// leaves a ship, and as a new game makes it.
bool IsDocked(const Mothership& m) {
  return m.WarpTurn == 0 && m.Origin.IsNone() && m.Destination.IsNone() && m.ArrivalTurn == 0 &&
         m.BattleFleets == 0 && m.WeaponsPlatforms == 0;
}

// A voyage runs between two different sectors with a cargo: the launch refuses
// the origin as destination and an empty ship. Only a ready ship launches, and
// its status changes again only when it lands.
std::string CheckVoyage(const Mothership& m) {
  if (!IsGridSector(m.Origin) || !IsGridSector(m.Destination) || m.Origin == m.Destination)
    return "ship route";
  if (m.BattleFleets == 0 && m.WeaponsPlatforms == 0) return "ship in flight without cargo";
  if (m.Status != kShipReady) return "ship in flight not ready";
  return {};
}

// In flight, saved between turns: launched in some turn with warp turn 1 and
// arrival turn launch turn + distance - 1, raised by one in each of its
// owner's turns since, and not yet landed. So the warp turn is below the
// distance, and turn + distance - warp turn gives the arrival turn, in the
// turn's 16-bit arithmetic.
std::string CheckFlight(const Mothership& m, int16_t turn) {
  if (std::string why = CheckVoyage(m); !why.empty()) return why;
  const int distance = SectorDistance(m.Origin, m.Destination);
  if (m.WarpTurn >= distance) return "warp turn";
  const auto expected = static_cast<int16_t>(turn + distance - m.WarpTurn);
  if (m.ArrivalTurn != expected) return "arrival turn";
  return {};
}

std::string CheckShip(const Mothership& m, int player, int slot, const SavedGame& game,
                      int16_t turn) {
  if (m.Name.Str() != NewShipName(player, slot)) return "ship name";
  if (m.Race != OwnerCode(player)) return "ship race";
  if (m.Status != kShipReady && m.Status != kShipLanded && m.Status != kShipRefuelling)
    return "ship status";
  if (slot == kCombinedForceSlot) {
    // The combined force exists only within a landing phase; between turns it
    // is docked and was never launched.
    if (!IsDocked(m) || m.Status != kShipReady) return "combined force";
    return {};
  }
  if (!game.Alive(player)) {
    // Elimination stops the ships in flight where they are and leaves the
    // rest of their records as they were.
    if (m.WarpTurn != 0) return "eliminated ship in flight";
    if (IsDocked(m)) return {};
    return CheckVoyage(m);
  }
  if (m.WarpTurn == 0) return IsDocked(m) ? std::string() : "docked ship with a voyage";
  return CheckFlight(m, turn);
}

}  // namespace

std::string CheckSavedGame(const DecodedSave& save) {
  const SavedGame game(save);
  const int players = save.PlayerCount;
  if (players < 2 || players > kMaxPlayers) return "player count";
  // Saving happens only in the game-phase menu, where no player is current.
  if (save.CurrentPlayer != 0) return "current player";
  for (int p = 1; p <= players; ++p)
    if (save.PlayerStatus[p] != kPlayerAlive && save.PlayerStatus[p] != kPlayerEliminated)
      return "player status";
  // Only the current player's captures eliminate, and never the current player.
  const int alive = game.AliveCount();
  if (alive == 0) return "no player alive";
  // The last race alive takes the whole galaxy at the end of its landing phase.
  int winner = 0;
  if (alive == 1)
    for (int p = 1; p <= players; ++p)
      if (game.Alive(p)) winner = p;

  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l)
        if (std::string why = CheckSector(save.Sectors[r][c][l], r, c, l, game, winner);
            !why.empty())
          return why;
  // Only the records of the players in play are restored; the others may be anything.
  for (int p = 1; p <= players; ++p)
    for (int s = 1; s <= kShipSlots; ++s)
      if (std::string why = CheckShip(save.Ships[p][s], p, s, game, save.TurnNumber); !why.empty())
        return why;
  return {};
}

}  // namespace zeno
