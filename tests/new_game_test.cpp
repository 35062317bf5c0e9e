// A new game through the runner: the galaxy that a fixed clock pins, the home
// sectors and the docked motherships for two, three and four players.
#include <gtest/gtest.h>

#include "support/headless_run.h"

namespace zeno {
namespace {

using testing::RunGame;

// A sector as the galaxy's draws leave it: resource (and production) level,
// battle fleets, defense bases and production code; no weapons platforms.
struct Drawn {
  // Checked against both ResourceLevel and ProductionLevel, as a new neutral sector is expected to
  // start with the two equal. The tables hold 1 to 10.
  uint8_t level;
  // In both tables the two counts are whole multiples of the level: sector 111 at midnight has
  // level 5, 120 fleets (5 x 24) and 20 bases (5 x 4). An edited row can be checked against this.
  uint16_t fleets, bases;
  // Either "BF" or "PD". ExpectGalaxy derives the expected ProductionChoice from it: 1 for "BF", 3
  // for anything else.
  const char* code;
};

// Every sector in step order, a line for each row and column (111, 112, 113;
// 121, ...), for the clock 00:00:00.00: the seed 300, with the calibration's
// three seconds.
const Drawn kGalaxyAtMidnight[kSectorCount] = {
    {5, 120, 20, "BF"}, {9, 180, 27, "BF"},  {5, 45, 50, "BF"},     // 11
    {2, 26, 4, "BF"},   {2, 20, 16, "BF"},   {7, 175, 28, "BF"},    // 12
    {3, 24, 21, "PD"},  {9, 27, 72, "PD"},   {8, 192, 72, "PD"},    // 13
    {2, 36, 16, "BF"},  {9, 81, 72, "BF"},   {7, 84, 49, "PD"},     // 14
    {1, 14, 2, "PD"},   {3, 30, 18, "PD"},   {7, 168, 42, "BF"},    // 15
    {1, 17, 5, "BF"},   {6, 84, 30, "PD"},   {1, 9, 8, "PD"},       // 21
    {5, 25, 50, "BF"},  {1, 8, 3, "BF"},     {3, 3, 21, "PD"},      // 22
    {5, 15, 40, "BF"},  {7, 7, 70, "BF"},    {1, 25, 10, "PD"},     // 23
    {6, 48, 36, "PD"},  {10, 220, 20, "BF"}, {9, 207, 54, "PD"},    // 24
    {1, 16, 7, "PD"},   {7, 49, 14, "PD"},   {2, 2, 4, "PD"},       // 25
    {1, 3, 9, "PD"},    {8, 24, 40, "PD"},   {5, 115, 30, "BF"},    // 31
    {9, 90, 90, "BF"},  {1, 4, 6, "PD"},     {1, 11, 8, "PD"},      // 32
    {1, 19, 9, "BF"},   {10, 220, 40, "BF"}, {7, 63, 7, "BF"},      // 33
    {8, 80, 56, "PD"},  {7, 35, 35, "PD"},   {2, 40, 16, "BF"},     // 34
    {6, 30, 24, "PD"},  {6, 150, 6, "PD"},   {2, 6, 20, "PD"},      // 35
    {9, 81, 54, "PD"},  {9, 162, 72, "PD"},  {2, 36, 12, "BF"},     // 41
    {7, 21, 63, "BF"},  {2, 48, 16, "BF"},   {10, 250, 60, "PD"},   // 42
    {4, 12, 8, "BF"},   {5, 15, 15, "BF"},   {5, 115, 15, "PD"},    // 43
    {3, 48, 18, "PD"},  {8, 48, 8, "PD"},    {6, 108, 18, "PD"},    // 44
    {4, 64, 24, "PD"},  {5, 15, 50, "BF"},   {2, 48, 18, "PD"},     // 45
    {3, 54, 6, "PD"},   {10, 20, 50, "BF"},  {8, 64, 80, "BF"},     // 51
    {7, 91, 70, "PD"},  {3, 27, 21, "PD"},   {1, 10, 10, "PD"},     // 52
    {3, 60, 15, "BF"},  {9, 225, 54, "BF"},  {8, 192, 80, "PD"},    // 53
    {2, 6, 12, "BF"},   {8, 96, 56, "BF"},   {10, 150, 100, "PD"},  // 54
    {6, 48, 60, "PD"},  {1, 19, 5, "BF"},    {2, 44, 4, "PD"},      // 55
};

// The same for the clock 13:45:51.99: the seed 4955499.
const Drawn kGalaxyAt134551[kSectorCount] = {
    {3, 45, 27, "BF"},    {1, 4, 4, "PD"},     {5, 85, 25, "BF"},   // 11
    {2, 46, 12, "PD"},    {7, 56, 28, "BF"},   {5, 100, 5, "PD"},   // 12
    {3, 69, 15, "PD"},    {5, 60, 40, "PD"},   {8, 40, 64, "PD"},   // 13
    {6, 66, 36, "PD"},    {3, 33, 24, "PD"},   {9, 90, 9, "BF"},    // 14
    {2, 36, 4, "PD"},     {3, 21, 6, "BF"},    {8, 192, 32, "BF"},  // 15
    {2, 18, 12, "BF"},    {8, 160, 16, "BF"},  {8, 128, 32, "BF"},  // 21
    {6, 6, 24, "PD"},     {7, 154, 28, "BF"},  {4, 44, 36, "PD"},   // 22
    {5, 60, 15, "BF"},    {10, 170, 40, "PD"}, {6, 12, 48, "BF"},   // 23
    {8, 128, 80, "BF"},   {8, 32, 64, "BF"},   {7, 21, 63, "BF"},   // 24
    {2, 12, 20, "BF"},    {6, 120, 42, "BF"},  {1, 3, 4, "PD"},     // 25
    {10, 120, 100, "BF"}, {9, 144, 81, "BF"},  {5, 80, 10, "PD"},   // 31
    {9, 135, 27, "BF"},   {1, 11, 3, "PD"},    {8, 24, 48, "BF"},   // 32
    {6, 114, 30, "PD"},   {4, 28, 4, "BF"},    {8, 184, 8, "PD"},   // 33
    {1, 22, 4, "PD"},     {1, 8, 5, "BF"},     {7, 161, 70, "PD"},  // 34
    {10, 190, 100, "BF"}, {5, 5, 45, "BF"},    {7, 147, 28, "PD"},  // 35
    {8, 56, 56, "PD"},    {7, 98, 7, "PD"},    {9, 99, 81, "PD"},   // 41
    {7, 126, 28, "PD"},   {2, 22, 2, "BF"},    {10, 10, 90, "PD"},  // 42
    {3, 21, 30, "PD"},    {8, 16, 8, "PD"},    {1, 22, 2, "PD"},    // 43
    {8, 16, 72, "PD"},    {9, 180, 9, "BF"},   {4, 40, 28, "PD"},   // 44
    {4, 80, 32, "PD"},    {3, 15, 3, "PD"},    {9, 216, 81, "PD"},  // 45
    {2, 10, 10, "BF"},    {4, 8, 8, "BF"},     {3, 21, 12, "BF"},   // 51
    {3, 18, 3, "PD"},     {2, 34, 12, "PD"},   {9, 207, 27, "PD"},  // 52
    {5, 35, 10, "PD"},    {5, 20, 50, "BF"},   {8, 96, 8, "PD"},    // 53
    {10, 80, 80, "PD"},   {4, 92, 12, "BF"},   {3, 72, 27, "BF"},   // 54
    {5, 35, 25, "BF"},    {2, 4, 10, "PD"},    {1, 10, 2, "BF"},    // 55
};

// What the number of players changes in a new game. The homes are laid over the drawn galaxy, so
// one table of draws serves all three player counts.
struct HomeCase {
  int players;
  // Player p's home is homes[p - 1], so the order follows the player numbers and there must be at
  // least as many entries as players.
  std::vector<SectorCoord> homes;
  // The garrison of each home. Every further player lowers it by 1000 fleets and 100 platforms:
  // 4990 and 500 for two players, 2990 and 300 for four.
  uint16_t fleets, weapons;
};

// A player's home moves with the player count: player 2 starts at 553 among two, at 253 among
// three and at 153 among four.
const HomeCase kHomeCases[] = {
    {2, {{1, 1, 1}, {5, 5, 3}}, 4990, 500},
    {3, {{2, 1, 1}, {2, 5, 3}, {5, 3, 2}}, 3990, 400},
    {4, {{1, 1, 1}, {1, 5, 3}, {5, 1, 3}, {5, 5, 1}}, 2990, 300},
};

// Walks the save in the order of the table's rows and holds each sector to its drawn row or, if it
// is a home, to the fixed home figures. The table comes as a reference to an array, which keeps
// its length in the type: a table of another size does not compile.
void ExpectGalaxy(const DecodedSave& save, const HomeCase& c, const Drawn (&galaxy)[kSectorCount]) {
  // Indexed by player number less one. The same letter is expected as a home's owner and as its
  // home mark.
  const char owners[] = "tgoc";
  int i = 0;
  for (int r = 1; r <= 5; ++r)
    for (int col = 1; col <= 5; ++col)
      for (int l = 1; l <= 3; ++l) {
        const Sector& s = save.Sectors[r][col][l];
        // The index moves on for home sectors too, though their row is then not compared. Without
        // that, every sector after a home would be held to the row of its predecessor.
        const Drawn& drawn = galaxy[i++];
        SCOPED_TRACE(s.Name.Str());
        EXPECT_EQ(s.Coord(), (SectorCoord{uint8_t(r), uint8_t(col), uint8_t(l)}));
        // Row 5, column 3, last digit 2 gives the name "532".
        EXPECT_EQ(s.Name.Str(), std::to_string(r * 100 + col * 10 + l));
        // Player numbers start at 1, which leaves 0 to mean that the sector is nobody's home.
        int home = 0;
        for (int p = 1; p <= c.players; ++p)
          if (c.homes[p - 1] == s.Coord()) home = p;
        if (home == 0) {
          EXPECT_EQ(s.Owner, 'n');
          EXPECT_EQ(s.HomeMark, 'n');
          EXPECT_EQ(s.ResourceLevel, drawn.level);
          EXPECT_EQ(s.ProductionLevel, drawn.level);
          EXPECT_EQ(s.BattleFleets, drawn.fleets);
          EXPECT_EQ(s.WeaponsPlatforms, 0);
          EXPECT_EQ(s.DefenseBases, drawn.bases);
          // The std::string makes this a comparison of characters; two plain char pointers would
          // be compared by address.
          EXPECT_EQ(s.ProductionChoice, drawn.code == std::string("BF") ? 1 : 3);
          EXPECT_EQ(s.ProductionCode.Str(), drawn.code);
        } else {
          EXPECT_EQ(s.Owner, owners[home - 1]);
          EXPECT_EQ(s.HomeMark, owners[home - 1]);
          // From here on nothing depends on the draws: a home has the same figures under either
          // clock.
          EXPECT_EQ(s.BattleFleets, c.fleets);
          EXPECT_EQ(s.WeaponsPlatforms, c.weapons);
          EXPECT_EQ(s.DefenseBases, 100);
          EXPECT_EQ(s.ResourceLevel, 10);
          EXPECT_EQ(s.ProductionLevel, 10);
          EXPECT_EQ(s.ProductionCode.Str(), "BF");
        }
      }
}

// Six runs, each player count under each clock. As both clocks' tables are shared by all counts,
// this also shows that the number of players leaves the draws of the other sectors unchanged.
TEST(NewGame, ClockPinsTheGalaxyForEveryPlayerCount) {
  struct Clock {
    const char* text;
    const Drawn (&galaxy)[kSectorCount];
  };
  const Clock clocks[] = {{"00:00:00.00", kGalaxyAtMidnight}, {"13:45:51.99", kGalaxyAt134551}};
  for (const HomeCase& c : kHomeCases)
    for (const Clock& clock : clocks) {
      SCOPED_TRACE(std::to_string(c.players) + " players at " + clock.text);
      // The player count is the last key, so runs under the same clock differ in that key alone.
      auto run = RunGame({.keys = "xNN" + std::to_string(c.players), .clock = clock.text});
      // A failed run ends the test here, before its save is decoded and compared.
      ASSERT_EQ(run.exitStatus, 0) << run.errors;
      DecodedSave save = run.Save();
      EXPECT_EQ(save.PlayerCount, c.players);
      EXPECT_EQ(save.TurnNumber, 0);
      ExpectGalaxy(save, c, clock.galaxy);
    }
}

TEST(NewGame, PlayersShipsAndCounts) {
  const char* prefixes[] = {"TERRA ", "GORREA ", "ORION ", "ALPHA "};
  // Ships 3 and 4 are expected to share a numeral, so player 1 has TERRA I, TERRA II and twice
  // TERRA III.
  const char* numerals[] = {"I", "II", "III", "III"};
  for (const HomeCase& c : kHomeCases) {
    // No clock is given, since the names, counts and ship fields checked below are the same for
    // any galaxy.
    auto run = RunGame({.keys = "xNN" + std::to_string(c.players)});
    DecodedSave save = run.Save();
    // Goes through all four players even in a smaller game: status 'a' and a planet count of 1 are
    // expected for those not in play as well, and only their ships differ.
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(save.PlayerStatus[p], 'a');
      EXPECT_EQ(save.PlanetCount[p], 1);
      for (int s = 1; s <= 4; ++s) {
        const Mothership& m = save.Ships[p][s];
        if (p > c.players) {
          EXPECT_EQ(m, Mothership{}) << "records of players not in play stay as they were";
          continue;
        }
        EXPECT_EQ(m.Name.Str(), std::string(prefixes[p - 1]) + numerals[s - 1]);
        EXPECT_EQ(m.Race, "tgoc"[p - 1]);
        EXPECT_EQ(m.Status, 'g');
        // A docked ship has neither origin nor destination; both coordinates must be the "none"
        // value.
        EXPECT_TRUE(m.Origin.IsNone() && m.Destination.IsNone());
        EXPECT_EQ(m.WarpTurn, 0);
        EXPECT_EQ(m.ArrivalTurn, 0);
        EXPECT_EQ(m.BattleFleets + m.WeaponsPlatforms, 0);
      }
    }
  }
}

}  // namespace
}  // namespace zeno
