// A new game through the runner: the galaxy that a fixed clock pins, the home
// sectors and the docked motherships for two, three and four players.
#include <gtest/gtest.h>

#include "support/headless_run.h"

namespace zeno {
namespace {

using testing::RunGame;

// An independent model of the generator and of the order of the draws.
struct ReferenceGenerator {
  uint32_t s;
  int Roll(int n) {
    s = s * 134775813u + 1u;
    return static_cast<int>((static_cast<uint64_t>(s) * static_cast<uint32_t>(n)) >> 32) + 1;
  }
};

struct HomeCase {
  int players;
  std::vector<SectorCoord> homes;
  uint16_t fleets, weapons;
};

const HomeCase kHomeCases[] = {
    {2, {{1, 1, 1}, {5, 5, 3}}, 4990, 500},
    {3, {{2, 1, 1}, {2, 5, 3}, {5, 3, 2}}, 3990, 400},
    {4, {{1, 1, 1}, {1, 5, 3}, {5, 1, 3}, {5, 5, 1}}, 2990, 300},
};

void ExpectGalaxy(const DecodedSave& save, const HomeCase& c, uint32_t seed) {
  ReferenceGenerator gen{seed};
  const char owners[] = "tgoc";
  for (int r = 1; r <= 5; ++r)
    for (int col = 1; col <= 5; ++col)
      for (int l = 1; l <= 3; ++l) {
        const Sector& s = save.Sectors[r][col][l];
        SCOPED_TRACE(s.Name.Str());
        EXPECT_EQ(s.Coord(), (SectorCoord{uint8_t(r), uint8_t(col), uint8_t(l)}));
        EXPECT_EQ(s.Name.Str(), std::to_string(r * 100 + col * 10 + l));
        int rl = gen.Roll(10);
        int bf = rl * gen.Roll(25);
        int pd = rl * gen.Roll(10);
        bool fleets = gen.Roll(2) == 1;
        int home = 0;
        for (int p = 1; p <= c.players; ++p)
          if (c.homes[p - 1] == s.Coord()) home = p;
        if (home == 0) {
          EXPECT_EQ(s.Owner, 'n');
          EXPECT_EQ(s.HomeMark, 'n');
          EXPECT_EQ(s.ResourceLevel, rl);
          EXPECT_EQ(s.ProductionLevel, rl);
          EXPECT_EQ(s.BattleFleets, bf);
          EXPECT_EQ(s.WeaponsPlatforms, 0);
          EXPECT_EQ(s.DefenseBases, pd);
          EXPECT_EQ(s.ProductionChoice, fleets ? 1 : 3);
          EXPECT_EQ(s.ProductionCode.Str(), fleets ? "BF" : "PD");
        } else {
          EXPECT_EQ(s.Owner, owners[home - 1]);
          EXPECT_EQ(s.HomeMark, owners[home - 1]);
          EXPECT_EQ(s.BattleFleets, c.fleets);
          EXPECT_EQ(s.WeaponsPlatforms, c.weapons);
          EXPECT_EQ(s.DefenseBases, 100);
          EXPECT_EQ(s.ResourceLevel, 10);
          EXPECT_EQ(s.ProductionLevel, 10);
          EXPECT_EQ(s.ProductionCode.Str(), "BF");
        }
      }
}

TEST(NewGame, ClockPinsTheGalaxyForEveryPlayerCount) {
  struct Clock {
    const char* text;
    uint32_t seed;  // the clock in hundredths plus the calibration's three seconds
  };
  const Clock clocks[] = {{"00:00:00.00", 300}, {"13:45:51.99", 4955199 + 300}};
  for (const HomeCase& c : kHomeCases)
    for (const Clock& clock : clocks) {
      SCOPED_TRACE(std::to_string(c.players) + " players at " + clock.text);
      auto run = RunGame({.keys = "xNN" + std::to_string(c.players), .clock = clock.text});
      ASSERT_EQ(run.exitStatus, 0) << run.errors;
      DecodedSave save = run.Save();
      EXPECT_EQ(save.PlayerCount, c.players);
      EXPECT_EQ(save.TurnNumber, 0);
      ExpectGalaxy(save, c, clock.seed);
    }
}

TEST(NewGame, PlayersShipsAndCounts) {
  const char* prefixes[] = {"TERRA ", "GORREA ", "ORION ", "ALPHA "};
  const char* numerals[] = {"I", "II", "III", "III"};
  for (const HomeCase& c : kHomeCases) {
    auto run = RunGame({.keys = "xNN" + std::to_string(c.players)});
    DecodedSave save = run.Save();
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
