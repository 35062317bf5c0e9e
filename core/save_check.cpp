// What a saved game must hold before it replaces the game in memory: a state
// that the game's own rules can reach. Files the game writes always pass;
// anything else is refused whole.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save_record.h"
#include "core/sector_order.h"

namespace zeno {

namespace {

// The check's reading of a saved game: which players are in play and alive.
class SavedGame {
 public:
  explicit SavedGame(const DecodedSave& save) : save_(save) { CopySavedGame(save, state_); }

  int Players() const { return save_.PlayerCount; }
  bool InPlay(int player) const { return player >= 1 && player <= Players(); }
  bool Alive(int player) const {
    return InPlay(player) && save_.PlayerStatus[player] == kPlayerAlive;
  }
  int AliveCount() const { return LivingPlayerCount(state_); }
  // The last race alive has taken the whole galaxy at the end of its landing
  // phase, and the game goes on with it alone.
  bool Won() const { return AliveCount() == 1; }
  bool IsHome(SectorCoord c) const {
    for (int p = 1; p <= Players(); ++p)
      if (HomeSectorOf(Players(), p) == c) return true;
    return false;
  }
  int SectorsOwnedBy(int player) const {
    int owned = 0;
    ForEachSectorInStepOrder(save_,
                             [&](const Sector& s) { owned += s.Owner == OwnerCode(player); });
    return owned;
  }

 private:
  const DecodedSave& save_;
  GameState state_;
};

bool IsGridSector(SectorCoord c) {
  return c.Row >= 1 && c.Row <= kRows && c.Column >= 1 && c.Column <= kColumns && c.Level >= 1 &&
         c.Level <= kLevels;
}

std::string DigitsOf(int r, int c, int l) {
  return std::to_string(r) + std::to_string(c) + std::to_string(l);
}

// Exactly `text`, and zeros after it: each name and code only ever gets the
// one text of its record, written over the zeros of start-up.
template <int N>
bool Holds(const ShortText<N>& t, std::string_view text) {
  if (size_t{t.Length} != text.size()) return false;
  for (size_t i = 0; i < static_cast<size_t>(N); ++i)
    if (t.Chars[i] != (i < text.size() ? text[i] : '\0')) return false;
  return true;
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

// A new game gives every home its home level, and resource levels never
// change. Only a capture lowers a production level, and a capture takes the
// home mark away: a marked home still produces at its home level.

std::string CheckHomeLevels(const Sector& s, const SavedGame& game) {
  if (!game.IsHome(s.Coord())) return {};
  if (s.ResourceLevel != kHomeLevel) return "home resource level";
  if (s.HomeMark != kNeutral && s.ProductionLevel != kHomeLevel) return "home production level";
  return {};
}

std::string CheckSector(const Sector& s, int r, int c, int l, const SavedGame& game, int winner) {
  if (s.Row != r || s.Column != c || s.Level != l) return "sector coordinates";
  if (!Holds(s.Name, DigitsOf(r, c, l))) return "sector name";
  if (std::string why = CheckOwner(s, game); !why.empty()) return why;
  if (winner != 0 && s.Owner != OwnerCode(winner)) return "won galaxy not the winner's";
  if (std::string why = CheckHomeMark(s, game); !why.empty()) return why;
  if (s.ResourceLevel < 1 || s.ResourceLevel > 10) return "resource level";
  if (s.ProductionLevel > s.ResourceLevel) return "production level";
  if (s.ProductionChoice > kProduceProductionLevel) return "production choice";
  if (!Holds(s.ProductionCode, ProductionCodeText(s.ProductionChoice))) return "production code";
  return CheckHomeLevels(s, game);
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

// What an earlier game with more players left in a record that the restore
// does not take: the ship docked, stopped by an elimination, or in flight in
// a turn that the record no longer tells.
std::string CheckLeftShip(const Mothership& m) {
  if (IsDocked(m)) return {};
  if (std::string why = CheckVoyage(m); !why.empty()) return why;
  if (m.WarpTurn >= SectorDistance(m.Origin, m.Destination)) return "warp turn";
  return {};
}

std::string CheckShip(const Mothership& m, int player, int slot, const SavedGame& game,
                      int16_t turn) {
  // A player not in play since start-up has the records of start-up: zeros.
  if (!game.InPlay(player) && m == Mothership{}) return {};
  if (!Holds(m.Name, NewShipName(player, slot))) return "ship name";
  if (m.Race != OwnerCode(player)) return "ship race";
  if (m.Status != kShipReady && m.Status != kShipLanded && m.Status != kShipRefuelling)
    return "ship status";
  if (slot == kCombinedForceSlot) {
    // The combined force exists only within a landing phase; between turns it
    // is docked and was never launched.
    if (!IsDocked(m) || m.Status != kShipReady) return "combined force";
    return {};
  }
  if (!game.InPlay(player)) return CheckLeftShip(m);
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

// A new game makes every player of the four alive with one planet, and play
// changes the statuses and counts of the players in play only.
std::string CheckPlayerOutOfPlay(const DecodedSave& save, int player) {
  if (save.PlayerStatus[player] != kPlayerAlive) return "status of a player not in play";
  if (save.PlanetCount[player] != 1) return "planet count of a player not in play";
  return {};
}

// A race's count follows every sector it takes or loses, until its fall: the
// count then stays at the sectors it handed over, all but its home at most.
// A victory hands the rest of the galaxy over uncounted, so the winner's
// count stays at most the whole galaxy, lowered only by rebellions since.
constexpr int kMostPlanetsAtAFall = kSectorCount - 1;

std::string CheckPlanetCount(const DecodedSave& save, const SavedGame& game, int player) {
  const int count = save.PlanetCount[player];
  if (!game.Alive(player))
    return count > kMostPlanetsAtAFall ? "planet count of an eliminated race" : "";
  if (game.Won()) return count > kSectorCount ? "planet count of the winner" : "";
  return count != game.SectorsOwnedBy(player) ? "planet count" : "";
}

}  // namespace

std::string CheckSavedGame(const DecodedSave& save) {
  const SavedGame game(save);
  const int players = save.PlayerCount;
  // The game writes zeros there and never reads them.
  if (std::any_of(save.Reserved.begin(), save.Reserved.end(), [](uint8_t b) { return b != 0; }))
    return "reserved bytes";
  if (players < 2 || players > kMaxPlayers) return "player count";
  // Saving happens only in the game-phase menu, where no player is current.
  if (save.CurrentPlayer != 0) return "current player";
  for (int p = 1; p <= players; ++p)
    if (save.PlayerStatus[p] != kPlayerAlive && save.PlayerStatus[p] != kPlayerEliminated)
      return "player status";
  for (int p = players + 1; p <= kMaxPlayers; ++p)
    if (std::string why = CheckPlayerOutOfPlay(save, p); !why.empty()) return why;
  // Only the current player's captures eliminate, and never the current player.
  const int alive = game.AliveCount();
  if (alive == 0) return "no player alive";
  // The last race alive takes the whole galaxy at the end of its landing phase.
  int winner = 0;
  if (game.Won())
    for (int p = 1; p <= players; ++p)
      if (game.Alive(p)) winner = p;

  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l)
        if (std::string why = CheckSector(save.Sectors[r][c][l], r, c, l, game, winner);
            !why.empty())
          return why;
  for (int p = 1; p <= players; ++p)
    if (std::string why = CheckPlanetCount(save, game, p); !why.empty()) return why;
  for (int p = 1; p <= kMaxPlayers; ++p)
    for (int s = 1; s <= kShipSlots; ++s)
      if (std::string why = CheckShip(save.Ships[p][s], p, s, game, save.TurnNumber); !why.empty())
        return why;
  return {};
}

}  // namespace zeno
