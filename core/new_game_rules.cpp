/*
 * Fills a GameState for the start of a game. SetUpNewGame first makes each sector neutral and then
 * writes the home sectors over some of them; the other way round, the neutral pass would wipe out
 * the homes. PlayerCount must already be 2..4, since it picks the stock and the home positions.
 * The draws come from the shared generator, and their number does not depend on PlayerCount.
 */
#include "core/new_game_rules.h"

#include <string>

#include "core/random.h"

namespace zeno {

namespace {

struct HomeStock {
  uint16_t battleFleets;
  uint16_t weaponsPlatforms;
  uint16_t defenseBases;
};

// Starting stock of a home sector by number of players (2, 3, 4).
constexpr HomeStock kHomeStock[3] = {{4990, 500, 100}, {3990, 400, 100}, {2990, 300, 100}};

void SetUpNeutralSector(Sector& s, SectorCoord coord) {
  s.Row = coord.Row;
  s.Column = coord.Column;
  s.Level = coord.Level;
  s.Owner = kNeutral;
  // The draws happen in this order: resource level, fleet factor, base factor, production.
  s.ResourceLevel = static_cast<uint8_t>(Roll(10));
  // Resource level 4 and a roll of 7 give 28 fleets; the largest result, 10 * 25 = 250, fits
  // easily in 16 bits.
  s.BattleFleets = static_cast<uint16_t>(s.ResourceLevel * Roll(25));
  s.WeaponsPlatforms = 0;
  s.DefenseBases = static_cast<uint16_t>(s.ResourceLevel * Roll(10));
  SetProductionChoice(s, Roll(2) == 1 ? kProduceBattleFleets : kProduceDefenseBases);
  // The sector starts at its ceiling, so its first production builds units instead of raising the
  // level.
  s.ProductionLevel = s.ResourceLevel;
  s.HomeMark = kNeutral;
  // Row 2, column 5, level 3 gives the name "253".
  s.Name.Assign(std::to_string(coord.Row) + std::to_string(coord.Column) +
                std::to_string(coord.Level));
}

}  // namespace

void SetUpNeutralSectors(GameState& state) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l)
        SetUpNeutralSector(state.Sectors[r][c][l], MakeCoord(r, c, l));
}

void SetUpHomeSectors(GameState& state) {
  // Two players read row 0 and four read row 2; any other count would index outside the table.
  const HomeStock& stock = kHomeStock[state.PlayerCount - 2];
  for (int p = 1; p <= state.PlayerCount; ++p) {
    Sector& s = state.SectorAt(HomeSectorOf(state.PlayerCount, p));
    s.Owner = OwnerCode(p);
    s.BattleFleets = stock.battleFleets;
    s.WeaponsPlatforms = stock.weaponsPlatforms;
    s.DefenseBases = stock.defenseBases;
    s.ResourceLevel = kHomeLevel;
    s.ProductionLevel = kHomeLevel;
    SetProductionChoice(s, kProduceBattleFleets);
    // The mark is separate from Owner, so a captured home can still be recognised as one.
    s.HomeMark = OwnerCode(p);
  }
}

void DockMotherships(GameState& state) {
  for (int p = 1; p <= state.PlayerCount; ++p)
    for (int slot = 1; slot <= kShipSlots; ++slot) {
      Mothership& m = state.Ships[p][slot];
      m.Name.Assign(NewShipName(p, slot));
      // ArrivalIsBattle compares this mark with the sector's owner, for the combined force as well
      // as for ordinary ships.
      m.Race = OwnerCode(p);
      m.Origin = {};
      m.Destination = {};
      m.BattleFleets = 0;
      m.WeaponsPlatforms = 0;
      m.ArrivalTurn = 0;
      m.WarpTurn = 0;
      m.Status = kShipReady;
    }
}

void StartPlayers(GameState& state) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    state.PlayerStatus[p] = kPlayerAlive;
    state.PlanetCount[p] = 1;
  }
  state.TurnNumber = 0;
}

void SetUpNewGame(GameState& state) {
  SetUpNeutralSectors(state);
  SetUpHomeSectors(state);
  DockMotherships(state);
  StartPlayers(state);
}

}  // namespace zeno
