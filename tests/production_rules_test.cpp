// The production rule on a game state alone: one production by each choice,
// the player's sectors and only those, and the neutral sectors' choice.
#include "core/production_rules.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

struct Figures {
  int choice;
  uint8_t resource, level;
  uint16_t fleets, weapons, bases;
};

Sector WithFigures(const Figures& f) {
  Sector s{.BattleFleets = f.fleets,
           .WeaponsPlatforms = f.weapons,
           .DefenseBases = f.bases,
           .ResourceLevel = f.resource,
           .ProductionLevel = f.level};
  SetProductionChoice(s, f.choice);
  return s;
}

TEST(ProductionRule, OneProductionByEachChoice) {
  struct Case {
    const char* what;
    Figures before, after;
  };
  const Case cases[] = {
      {"fleets rise by the level", {1, 10, 10, 4990, 500, 100}, {1, 10, 10, 5000, 500, 100}},
      {"platforms rise by the level", {2, 9, 4, 100, 8, 9}, {2, 9, 4, 100, 12, 9}},
      {"bases rise by the level", {3, 9, 7, 100, 8, 9}, {3, 9, 7, 100, 8, 16}},
      {"level 0 builds nothing", {1, 9, 0, 100, 8, 9}, {1, 9, 0, 100, 8, 9}},
      {"the level rises by one", {4, 8, 7, 100, 2, 3}, {4, 8, 8, 100, 2, 3}},
      {"at the ceiling the choice turns to nothing", {4, 8, 8, 100, 2, 3}, {0, 8, 8, 100, 2, 3}},
      {"nothing builds nothing", {0, 8, 8, 100, 2, 3}, {0, 8, 8, 100, 2, 3}},
      {"fleets stop at 65535", {1, 10, 10, 65530, 0, 0}, {1, 10, 10, 65535, 0, 0}},
      {"platforms stop at 65535", {2, 10, 10, 0, 65535, 0}, {2, 10, 10, 0, 65535, 0}},
      {"bases stop at 65535", {3, 10, 10, 0, 0, 65526}, {3, 10, 10, 0, 0, 65535}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sector s = WithFigures(c.before);
    ProduceSector(s);
    EXPECT_EQ(s, WithFigures(c.after));
  }
}

TEST(ProductionRule, APlayersProductionTouchesItsOwnSectorsAlone) {
  GameState g = MakeGame(3, 5);
  GiveSector(g, 232, 1);
  GameState expected = g;
  for (int name : {211, 232}) ProduceSector(SectorNamed(expected, name));
  ProducePlayerSectors(g, 1);
  EXPECT_EQ(g.Sectors, expected.Sectors);
}

TEST(ProductionRule, NeutralSectorsRaiseTheirLevelFirstThenDrawFleetsOrBases) {
  GameState g = MakeGame(2, 5);
  // Below the ceiling: produces by its choice, then turns to raising the level.
  Sector& low = SectorNamed(g, 232);
  low.ProductionLevel = 3;
  SetProductionChoice(low, kProduceDefenseBases);
  // One step below: rises to the ceiling, then draws like every sector there.
  Sector& rising = SectorNamed(g, 233);
  rising.ProductionLevel = 4;
  SetProductionChoice(rising, kProduceProductionLevel);
  GameState before = g;

  SeedRandom(7);
  ProduceNeutralSectors(g);
  const uint32_t after = RandomState();

  EXPECT_EQ(SectorNamed(g, 232).DefenseBases, kNeutralBases + 3);
  EXPECT_EQ(SectorNamed(g, 232).ProductionChoice, kProduceProductionLevel);
  EXPECT_EQ(SectorNamed(g, 233).ProductionLevel, kNeutralLevel);
  int atCeiling = 0, fleets = 0;
  ForEachSectorInStepOrder(g, [&](const Sector& s) {
    if (s.Owner != kNeutral || s.Coord() == CoordNamed(232)) return;
    ++atCeiling;
    fleets += s.ProductionChoice == kProduceBattleFleets;
    EXPECT_TRUE(s.ProductionChoice == kProduceBattleFleets ||
                s.ProductionChoice == kProduceDefenseBases)
        << s.Name.Str();
  });
  EXPECT_GT(fleets, 0);
  EXPECT_LT(fleets, atCeiling);
  // One draw for each sector at its ceiling, none for the one below it.
  SeedRandom(7);
  for (int i = 0; i < atCeiling; ++i) Roll(2);
  EXPECT_EQ(after, RandomState());
  EXPECT_EQ(SectorNamed(g, 111), SectorNamed(before, 111)) << "a home sector is no neutral";
}

}  // namespace
}  // namespace zeno
