// The unrest rule on a game state alone: who is examined, the one draw for a
// sector under its line, the coup's outcome by the draw against the
// shortfall, and the order of several sectors.
#include "core/rebellion_rules.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Seeds whose first Roll(100) is known.
constexpr uint32_t kFirstRoll1 = 0;
constexpr uint32_t kFirstRoll50 = 175;
constexpr uint32_t kFirstRoll100 = 191;

// Player 1's turn; sector 232 is player 1's with the given figures.
GameState TurnWithSector(uint8_t resource, uint16_t fleets, uint16_t weapons, uint16_t bases) {
  GameState g = MakeGame(2, 3);
  g.CurrentPlayer = 1;
  GiveSector(g, 232, 1);
  g.PlanetCount[1] = 2;
  Sector& s = SectorNamed(g, 232);
  s.ResourceLevel = resource;
  s.BattleFleets = fleets;
  s.WeaponsPlatforms = weapons;
  s.DefenseBases = bases;
  s.HomeMark = 't';  // a home mark goes with a rebellion
  return g;
}

TEST(UnrestRule, TheDrawAgainstTheShortfallDecides) {
  struct Case {
    const char* what;
    uint8_t resource;
    uint16_t fleets, weapons, bases;
    uint32_t seed;
    Unrest outcome;
    bool draws;
  };
  const Case cases[] = {
      {"garrison at the line: quiet, no draw", 5, 20, 20, 10, kFirstRoll1, Unrest::Quiet, false},
      {"every kind of unit counts", 5, 0, 0, 50, kFirstRoll1, Unrest::Quiet, false},
      {"a garrison beyond 65535 does not wrap", 10, 65535, 65535, 65535, kFirstRoll1, Unrest::Quiet,
       false},
      {"shortfall 1, draw 1: rebellion", 5, 20, 20, 9, kFirstRoll1, Unrest::Rebellion, true},
      {"shortfall 50, draw 50: rebellion", 10, 25, 25, 0, kFirstRoll50, Unrest::Rebellion, true},
      {"shortfall 49, draw 50: a failed coup", 10, 25, 25, 1, kFirstRoll50, Unrest::FailedCoup,
       true},
      {"shortfall 100, draw 100: rebellion", 10, 0, 0, 0, kFirstRoll100, Unrest::Rebellion, true},
      {"shortfall 99, draw 100: a failed coup", 10, 1, 0, 0, kFirstRoll100, Unrest::FailedCoup,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState g = TurnWithSector(c.resource, c.fleets, c.weapons, c.bases);
    const Sector before = SectorNamed(g, 232);
    SeedRandom(c.seed);
    EXPECT_EQ(CheckUnrest(g, SectorNamed(g, 232)), c.outcome);
    EXPECT_EQ(RandomState() != c.seed, c.draws);
    Sector expected = before;
    if (c.outcome == Unrest::Rebellion) expected.Owner = expected.HomeMark = kNeutral;
    EXPECT_EQ(SectorNamed(g, 232), expected) << "the units stay where they are";
    EXPECT_EQ(g.PlanetCount[1], c.outcome == Unrest::Rebellion ? 1 : 2);
  }
}

TEST(UnrestRule, OnlyTheCurrentPlayersSectorsAreExamined) {
  GameState g = TurnWithSector(10, 0, 0, 0);
  g.CurrentPlayer = 2;
  GiveSector(g, 332, 0);
  for (int name : {232, 332}) {  // player 1's and a neutral sector, both without garrison
    SectorNamed(g, name).BattleFleets = SectorNamed(g, name).DefenseBases = 0;
    SeedRandom(kFirstRoll1);
    EXPECT_EQ(CheckUnrest(g, SectorNamed(g, name)), Unrest::Quiet) << name;
    EXPECT_EQ(RandomState(), kFirstRoll1) << name;
  }
}

TEST(UnrestRule, SectorsRiseInStepOrderAndThePlanetCountStopsAtZero) {
  GameState g = TurnWithSector(10, 0, 0, 0);
  for (int name : {111, 532, 321}) {
    GiveSector(g, name, 1);
    Sector& s = SectorNamed(g, name);
    s.ResourceLevel = 10;
    s.BattleFleets = s.WeaponsPlatforms = s.DefenseBases = 0;
  }
  g.PlanetCount[1] = 2;
  // Each shortfall is 100: every draw of 1..100 is a rebellion.
  const std::vector<UnrestEvent> events = ResolveUnrest(g);
  ASSERT_EQ(events.size(), 4u);
  const int order[] = {111, 232, 321, 532};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].sector, CoordNamed(order[i]));
    EXPECT_EQ(events[i].outcome, Unrest::Rebellion);
    EXPECT_EQ(SectorNamed(g, order[i]).Owner, kNeutral);
  }
  EXPECT_EQ(g.PlanetCount[1], 0);
}

}  // namespace
}  // namespace zeno
