/*
 * Builds game states for tests, either field by field or through the game's own set-up, and packs
 * one into a run request as a save file. Sectors are addressed by three-digit names, all decoded
 * in one place. A test makes a state, changes its sectors and ships, recounts planets if ownership
 * moved, and calls RunFrom last, because that encodes the state as it stands at the call.
 */
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include "core/new_game_rules.h"
#include "core/random.h"
#include "core/save_record.h"
#include "core/turn_order_rules.h"

namespace zeno::testing {

namespace {

// Indexed by players - 2, so both tables serve games of two to four players only.
constexpr uint16_t kHomeFleets[] = {4990, 3990, 2990};
constexpr uint16_t kHomeWeapons[] = {500, 400, 300};
constexpr uint16_t kHomeBases = 100;

}  // namespace

Messages From(const Messages& all, size_t skip) {
  return all.size() < skip ? Messages{} : Messages(all.begin() + skip, all.end());
}

Messages Last(const Messages& all, size_t count) {
  return all.size() < count ? all : Messages(all.end() - count, all.end());
}

SectorCoord CoordNamed(int name) {
  // 553 gives row 553 / 100 = 5, column 55 % 10 = 5 and level 553 % 10 = 3.
  return {static_cast<uint8_t>(name / 100), static_cast<uint8_t>(name / 10 % 10),
          static_cast<uint8_t>(name % 10)};
}

Sector& SectorNamed(GameState& state, int name) {
  return state.SectorAt(CoordNamed(name));
}

const Sector& SectorNamed(const DecodedSave& save, int name) {
  const SectorCoord c = CoordNamed(name);
  return save.Sectors[c.Row][c.Column][c.Level];
}

std::string SectorLetters(std::string_view table) {
  std::string letters;
  for (char c : table)
    if (c != ' ') letters += c;
  // A wrong length fails the test but does not stop it: the letters are still returned.
  EXPECT_EQ(letters.size(), size_t{kSectorCount}) << table;
  return letters;
}

void GiveSector(GameState& state, int name, int player) {
  // Only the owner changes; garrison, home mark and planet counts stay as they were.
  SectorNamed(state, name).Owner = player == 0 ? kNeutral : OwnerCode(player);
}

GameState NewGameFromSeed(int players, uint32_t seed) {
  GameState g;
  g.PlayerCount = static_cast<uint8_t>(players);
  // Seeding must come before the set-up, or the same seed would not give the same galaxy.
  SeedRandom(seed);
  SetUpNewGame(g);
  StartTurn(g);
  return g;
}

GameState MakeGame(int players, int16_t turn) {
  GameState g;
  g.PlayerCount = static_cast<uint8_t>(players);
  g.TurnNumber = turn;
  // Rows, columns and levels count from 1, so entries at index 0 keep their defaults.
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        Sector& s = g.Sectors[r][c][l];
        s.Row = static_cast<uint8_t>(r);
        s.Column = static_cast<uint8_t>(c);
        s.Level = static_cast<uint8_t>(l);
        s.Owner = kNeutral;
        s.HomeMark = kNeutral;
        s.BattleFleets = kNeutralFleets;
        s.DefenseBases = kNeutralBases;
        s.ResourceLevel = s.ProductionLevel = kNeutralLevel;
        SetProductionChoice(s, kProduceBattleFleets);
        s.Name.Assign(std::to_string(r * 100 + c * 10 + l));
      }
  // Covers every player slot, including those beyond `players`.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    g.PlayerStatus[p] = kPlayerAlive;
    g.PlanetCount[p] = 1;
    for (int slot = 1; slot <= kShipSlots; ++slot) {
      Mothership& m = g.Ships[p][slot];
      m.Name.Assign(NewShipName(p, slot));
      m.Race = OwnerCode(p);
      m.Status = kShipReady;
    }
  }
  // Runs after the neutral fill, which would otherwise overwrite the homes.
  for (int p = 1; p <= players; ++p) {
    Sector& home = g.SectorAt(HomeSectorOf(players, p));
    home.Owner = home.HomeMark = OwnerCode(p);
    home.BattleFleets = kHomeFleets[players - 2];
    home.WeaponsPlatforms = kHomeWeapons[players - 2];
    home.DefenseBases = kHomeBases;
    home.ResourceLevel = home.ProductionLevel = 10;
    SetProductionChoice(home, kProduceBattleFleets);
  }
  return g;
}

void CountPlanets(GameState& state) {
  for (int p = 1; p <= state.PlayerCount; ++p) {
    int owned = 0;
    ForEachSectorInStepOrder(state, [&](const Sector& s) { owned += s.Owner == OwnerCode(p); });
    state.PlanetCount[p] = static_cast<uint8_t>(owned);
  }
}

RunRequest RunFrom(const GameState& state, const std::string& keys, bool sound) {
  // Encoding and decoding first lets the check see what a restore would read from the file.
  const std::string problem = CheckSavedGame(DecodeSaveRecord(EncodeSaveRecord(state)));
  EXPECT_EQ(problem, "") << "the test's game would be refused by the restore";
  const SaveRecord record = EncodeSaveRecord(state);
  // With sound off and keys "D", the run is typed "xNYD".
  return {.keys = std::string("x") + (sound ? "Y" : "N") + "Y" + keys,
          .files = {{"Zenos.sav", std::string(record.begin(), record.end())}}};
}

}  // namespace zeno::testing
