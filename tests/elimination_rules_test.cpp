// The end of a race and of the war on a game state alone: which captures
// eliminate, what the conqueror gets, and when the galaxy is the winner's.
#include "core/elimination_rules.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Three players; player 1 has just landed at player 2's home (253), which
// player 2 also held sectors 121 and 432 besides.
GameState AfterLandingAtHomeOfTwo() {
  GameState g = MakeGame(3, 12);
  g.CurrentPlayer = 1;
  for (int name : {121, 432}) GiveSector(g, name, 2);
  CountPlanets(g);
  for (int slot = 1; slot <= kShipSlots; ++slot) g.Ships[2][slot].WarpTurn = 3;
  g.HomeCaptured = 1;
  return g;
}

TEST(EliminationRule, WhichCapturesOfAHomeEliminate) {
  struct Case {
    const char* what;
    void (*change)(GameState&);
    char previousOwner;
    bool markRemoved;
    int eliminated, loser;
  };
  const Case cases[] = {
      {"the home's own race is eliminated", [](GameState&) {}, 'g', true, 2, 2},
      {"a fight that did not capture changes nothing", [](GameState& g) { g.HomeCaptured = 0; },
       'g', false, 0, 0},
      {"a home that rebelled earlier eliminates nobody",
       [](GameState& g) { SectorNamed(g, 253).HomeMark = kNeutral; }, 'n', false, 0, 0},
      {"a race already out is not eliminated again",
       [](GameState& g) { g.PlayerStatus[2] = kPlayerEliminated; }, 'g', true, 0, 0},
      {"a player never eliminates itself", [](GameState& g) { g.CurrentPlayer = 2; }, 'g', true, 0,
       0},
      {"a home held by another race: that race hands over", [](GameState&) {}, 'o', true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState g = AfterLandingAtHomeOfTwo();
    c.change(g);
    const HomeFall fall = ResolveHomeCapture(g, CoordNamed(253), c.previousOwner);
    EXPECT_EQ(fall.markRemoved, c.markRemoved);
    EXPECT_EQ(fall.eliminated, c.eliminated);
    EXPECT_EQ(fall.loser, c.loser);
    EXPECT_EQ(g.HomeCaptured, 0);
    EXPECT_EQ(SectorNamed(g, 253).HomeMark == kNeutral, c.markRemoved || c.previousOwner == 'n');
    if (c.eliminated != 0) {
      EXPECT_EQ(g.PlayerStatus[c.eliminated], kPlayerEliminated);
      for (int slot = 1; slot <= kShipsWithBoxes; ++slot)
        EXPECT_EQ(g.Ships[c.eliminated][slot].WarpTurn, 0) << "its ships stop";
      EXPECT_EQ(g.Ships[c.eliminated][kCombinedForceSlot].WarpTurn, 3);
    }
  }
}

TEST(EliminationRule, TheConquerorGetsEverySectorOfThePreviousOwner) {
  GameState g = AfterLandingAtHomeOfTwo();
  // The landing has already made the home player 1's.
  SectorNamed(g, 253).Owner = 't';
  CountPlanets(g);
  const HomeFall fall = ResolveHomeCapture(g, CoordNamed(253), 'g');
  const std::vector<SectorCoord> handedOver = {CoordNamed(121), CoordNamed(432)};
  EXPECT_EQ(fall.handedOver, handedOver);
  for (int name : {121, 432}) EXPECT_EQ(SectorNamed(g, name).Owner, 't');
  EXPECT_EQ(g.PlanetCount[1], 4);
  EXPECT_EQ(g.PlanetCount[2], 2) << "the loser's count is left as it was";
}

TEST(EliminationRule, TheGalaxyIsTheCurrentPlayersWhenOneRaceIsLeft) {
  for (const int alive : {1, 2}) {
    SCOPED_TRACE(alive);
    GameState g = MakeGame(3, 40);
    g.CurrentPlayer = 3;
    for (int p = alive + 1; p <= 3; ++p) g.PlayerStatus[p] = kPlayerEliminated;
    GameState expected = g;
    // The current player's, even when another is the last alive: only the
    // current player's capture can leave one race.
    if (alive == 1) ForEachSectorInStepOrder(expected, [](Sector& s) { s.Owner = 'o'; });
    EXPECT_EQ(ClaimVictory(g), alive == 1);
    EXPECT_EQ(g.Sectors, expected.Sectors);
  }
}

}  // namespace
}  // namespace zeno
