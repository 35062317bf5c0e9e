// The rules of voyages on game states alone: the turn of arrival, the warp
// gauge, which ships arrive and which together, and the combined force's
// cargo. What an arrival does to the sector is beside the battle's rules.
#include "core/landing_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// A sector's number is its row, column and level digits, and the distance is the sum of the three
// differences. From 111 to 553 that is 4 + 4 + 2 = 10, so a voyage begun in turn 5 arrives in 5 +
// 10 - 1 = 14. In the last case 32767 + 2 - 1 passes the 16-bit range and comes round to -32768.
TEST(VoyageRules, ArrivalIsThisTurnPlusTheDistanceLessOne) {
  struct Case {
    const char* name;
    int16_t turn;
    int origin, destination;
    int16_t arrival;
  };
  const Case cases[] = {
      {"a neighbour is reached in this very turn", 5, 111, 112, 5},
      {"across the galaxy: 4 rows, 4 columns, 2 levels", 5, 111, 553, 14},
      {"a row and a level", 40, 232, 331, 41},
      {"the last turn before the count wraps", 32767, 111, 113, -32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState g = MakeGame(2, c.turn);
    EXPECT_EQ(ArrivalTurnFor(g, CoordNamed(c.origin), CoordNamed(c.destination)), c.arrival);
  }
}

// A gauge of 0 means docked, and any other value means in flight.
TEST(VoyageRules, ShipsInFlightMoveOneStepOfTheirGauge) {
  GameState g = MakeGame(3, 5);
  g.Ships[2][1].WarpTurn = 3;
  g.Ships[2][3].WarpTurn = 1;
  g.Ships[1][2].WarpTurn = 4;  // another player's ship waits for its own turn

  // The result lists the slots that moved, in order, with their count; unused entries stay 0.
  EXPECT_EQ(AdvanceWarp(g, 2), (ShipSlots{{1, 3, 0}, 2}));
  EXPECT_EQ(g.Ships[2][1].WarpTurn, 4);
  EXPECT_EQ(g.Ships[2][2].WarpTurn, 0) << "a docked ship stays docked";
  EXPECT_EQ(g.Ships[2][3].WarpTurn, 2);
  EXPECT_EQ(g.Ships[1][2].WarpTurn, 4);
  EXPECT_EQ(g.Ships[2][kCombinedForceSlot].WarpTurn, 0);
}

// The arrival turn must equal the current turn: a ship due earlier does not land late. In turn 0
// the turn alone cannot tell a docked record from a real arrival, so the two last cases differ
// only in whether the ship is in flight.
TEST(VoyageRules, OnlyShipsInFlightArriveAndOnlyInTheirTurn) {
  struct Case {
    const char* name;
    int16_t turn;
    bool inFlight;  // else the docked record: no destination, arrival turn 0
    int16_t arrival;
    bool arrives;
  };
  const Case cases[] = {
      {"in flight, arriving this turn", 5, true, 5, true},
      {"in flight, arriving next turn", 5, true, 6, false},
      {"in flight, due last turn", 5, true, 4, false},
      {"docked", 5, false, 0, false},
      // After 65536 turns the count comes round to 0, the arrival turn of
      // every docked record.
      {"docked, in a turn number wrapped round to 0", 0, false, 0, false},
      {"in flight to a sector reached in turn 0", 0, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = MakeGame(2, c.turn);
    if (c.inFlight) SendShip(g, 1, 2, 111, 232, 10, 0, c.arrival);
    // Asked before PlayLandings, which changes the ship's record when it lands.
    ASSERT_EQ(ArrivesThisTurn(g, 1, 2), c.arrives);
    EXPECT_EQ(PlayLandings(g, 1).size(), c.arrives ? 1u : 0u);
  }
}

// A joint arrival needs at least two ships with the same destination, both due in the current
// turn. A ship landing alone gives the empty result, as in the case of one sector reached in turns
// 5, 6 and 7. The pair need not include ship 1.
TEST(VoyageRules, JointArrivalsShareTheirTurnAndSector) {
  struct Voyage {
    int destination;  // 0: docked
    int16_t arrival;
  };
  struct Case {
    const char* name;
    Voyage ships[3];  // player 1's ships 1..3 in turn 5
    ShipSlots joint;
  };
  const Case cases[] = {
      {"all three", {{232, 5}, {232, 5}, {232, 5}}, {{1, 2, 3}, 3}},
      {"1 and 2", {{232, 5}, {232, 5}, {233, 5}}, {{1, 2, 0}, 2}},
      {"1 and 3", {{232, 5}, {233, 5}, {232, 5}}, {{1, 3, 0}, 2}},
      {"2 and 3", {{233, 5}, {232, 5}, {232, 5}}, {{2, 3, 0}, 2}},
      {"2 and 3 while 1 is docked", {{0, 0}, {232, 5}, {232, 5}}, {{2, 3, 0}, 2}},
      {"same sector in different turns", {{232, 5}, {232, 6}, {232, 7}}, {}},
      {"each to its own sector", {{233, 5}, {232, 5}, {231, 5}}, {}},
      {"together, but in a later turn", {{232, 6}, {232, 6}, {233, 6}}, {}},
      {"all docked", {{0, 0}, {0, 0}, {0, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = MakeGame(2, 5);
    // Slots count from 1 and the table from 0. A docked entry is not sent at all, so it keeps the
    // record MakeGame gave it.
    for (int slot = 1; slot <= 3; ++slot) {
      const Voyage& v = c.ships[slot - 1];
      if (v.destination != 0) SendShip(g, 1, slot, 111, v.destination, 10, 0, v.arrival);
    }
    EXPECT_EQ(FindJointArrival(g, 1), c.joint);
  }
}

TEST(LandingRules, CombinedForceCarriesTheSumOfTheCargoUpTo65535) {
  struct Case {
    const char* name;
    uint16_t fleets[3], weapons[3];
    ShipSlots joint;
    uint16_t forceFleets, forceWeapons;
  };
  // Cargo is held in 16 bits. Three loads of 40000 make 120000, which would wrap to 54464 if it
  // were simply added, so the expected sum stops at 65535. In the second case ship 2 stays out:
  // 100 + 200 fleets and 1 + 3 weapons.
  const Case cases[] = {
      {"three ships", {100, 150, 200}, {10, 10, 10}, {{1, 2, 3}, 3}, 450, 30},
      {"two of three", {100, 150, 200}, {1, 2, 3}, {{1, 3, 0}, 2}, 300, 4},
      {"sums stop at 65535",
       {40000, 40000, 40000},
       {30000, 30000, 30000},
       {{1, 2, 3}, 3},
       65535,
       65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = MakeGame(2, 5);
    // Walks only the filled entries of the list; an unused 0 would index before the start of the
    // cargo arrays.
    for (int slot : c.joint)
      SendShip(g, 1, slot, 111, 232, c.fleets[slot - 1], c.weapons[slot - 1], 5);
    // Left over from an earlier phase: the force starts empty.
    g.Ships[1][kCombinedForceSlot].BattleFleets = 999;
    // The phase must be started before the ships are gathered. Otherwise the 999 left in the force
    // would be added to the first case's 450.
    StartLandingPhase(g, 1);
    GatherJointArrival(g, 1, c.joint);

    const Mothership& force = g.Ships[1][kCombinedForceSlot];
    EXPECT_EQ(force.BattleFleets, c.forceFleets);
    EXPECT_EQ(force.WeaponsPlatforms, c.forceWeapons);
    EXPECT_EQ(force.Destination, CoordNamed(232));
    for (int slot = 1; slot <= 3; ++slot) {
      SCOPED_TRACE(slot);
      const bool member = std::find(c.joint.begin(), c.joint.end(), slot) != c.joint.end();
      EXPECT_EQ(g.Ships[1][slot].Status, member ? kShipLanded : kShipReady);
      // Holds for members too: once their cargo is in the force, their own voyage is over.
      EXPECT_TRUE(Docked(g.Ships[1][slot]));
    }
  }
}

// PlayLandingsAhead works out the landings without touching the given state or the random
// sequence. The order here matters: seed, look ahead, then play the real landings on a copy. Both
// runs start from the same random state, so their results can be compared field by field.
TEST(LandingRules, LandingsPlayedAheadLeaveTheGameAsItWas) {
  GameState g = MakeGame(2, 5);
  SendShip(g, 1, 1, 111, 232, 100, 0, 5);
  SendShip(g, 1, 2, 111, 233, 100, 0, 6);
  const GameState before = g;
  SeedRandom(4321);

  const LandingsAhead ahead = PlayLandingsAhead(g, 1);
  EXPECT_EQ(RandomState(), 4321u) << "the game's own draws are not spent";
  EXPECT_EQ(g.Sectors, before.Sectors);
  EXPECT_EQ(g.Ships, before.Ships);

  GameState played = before;
  const std::vector<ArrivalResult> arrivals = PlayLandings(played, 1);
  EXPECT_EQ(ahead.state.Sectors, played.Sectors) << "the same draws as the game's";
  EXPECT_EQ(ahead.state.Ships, played.Ships);
  EXPECT_EQ(ahead.state.PlanetCount, played.PlanetCount);
  // Only ship 1 is due in turn 5; ship 2 arrives in turn 6 and so adds no result.
  ASSERT_EQ(ahead.arrivals.size(), 1u);
  EXPECT_EQ(ahead.arrivals[0].outcome, LandingOutcome::Captured);
  EXPECT_EQ(ahead.arrivals[0].sector, CoordNamed(232));
  EXPECT_EQ(played.Ships[1][1].Status, kShipLanded);
  EXPECT_EQ(played.Ships[1][2].WarpTurn, 1) << "still in flight";
}

}  // namespace
}  // namespace zeno
