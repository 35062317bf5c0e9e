// The landing phase: which ships arrive and which join into the combined
// force, in what order, what each leaves on the screen, and the landing menu.
#include "game/landing.h"

#include <gtest/gtest.h>

#include "core/landing_rules.h"
#include "core/random.h"
#include "platform/screen.h"
#include "screen/colours.h"
#include "screen/galaxy_map.h"
#include "support/in_process_game.h"

namespace zeno {
namespace {

using namespace testing;

std::string Captured(const std::string& ship, int sector) {
  return "MOTHERSHIP " + ship + " CAPTURED PLANET AT SECTOR " + std::to_string(sector);
}
std::string CombinedAssault(int sector) {
  return "COMBINED ASSAULT SUCCESSFUL AT SECTOR " + std::to_string(sector);
}

// Each test prepares a GameState, hands it to Begin with a player number and the keys to be typed,
// then lets Completes run LandingPhase. The results are read from the global Game, the messages in
// Shown, the keys not yet used and the screen.
class Landing : public InProcessGame {
 protected:
  // Reads player 1's ship from the global Game, so it gives the state after the phase and not the
  // one the test prepared.
  static const Mothership& Ship(int slot) { return Game.Ships[1][slot]; }
};

TEST_F(Landing, JointArrivalsInTheirOrder) {
  struct Voyage {
    int destination;
    int16_t arrival;
  };
  struct Case {
    const char* name;
    Voyage ships[3];  // player 1's ships 1..3, each carrying 100 fleets; turn 5
    Messages arrivals;
    // Empty braces set all three to false, so a case written with {} expects every ship to have
    // landed.
    bool stillInFlight[3];
  };
  const Case cases[] = {
      {"all three together", {{232, 5}, {232, 5}, {232, 5}}, {CombinedAssault(232)}, {}},
      {"1 and 2 together, 3 alone elsewhere",
       {{232, 5}, {232, 5}, {233, 5}},
       {CombinedAssault(232), Captured("TERRA III", 233)},
       {}},
      {"1 and 3 together, then 2 alone",
       {{232, 5}, {233, 5}, {232, 5}},
       {CombinedAssault(232), Captured("TERRA II", 233)},
       {}},
      {"2 and 3 together, then 1 alone",
       {{233, 5}, {232, 5}, {232, 5}},
       {CombinedAssault(232), Captured("TERRA I", 233)},
       {}},
      {"same sector in different turns do not join",
       {{232, 5}, {232, 6}, {232, 7}},
       {Captured("TERRA I", 232)},
       {false, true, true}},
      {"each to its own sector, in ship order",
       {{233, 5}, {232, 5}, {231, 5}},
       {Captured("TERRA I", 233), Captured("TERRA II", 232), Captured("TERRA III", 231)},
       {}},
      {"nothing arrives", {{232, 6}, {232, 6}, {233, 6}}, {}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = MakeGame(2, 5);
    for (int slot = 1; slot <= 3; ++slot)
      SendShip(g, 1, slot, 111, c.ships[slot - 1].destination, 100, 0, c.ships[slot - 1].arrival);
    // One key for each arrival's message, then "D" at the landing menu.
    Begin(g, 1, std::string(c.arrivals.size(), 'k') + "D");
    ASSERT_TRUE(Completes(LandingPhase));

    Messages expected = c.arrivals;
    // The menu follows even when nothing arrives; that case types only "D" and expects the menu as
    // its sole message.
    expected.push_back(kLandingMenu);
    EXPECT_EQ(Shown(), expected);
    // No key may remain, which shows that a joint arrival waits for one key and not for one per
    // ship: three ships together use up "kD" exactly.
    EXPECT_EQ(KeysLeft(), 0u);
    for (int slot = 1; slot <= 3; ++slot) {
      SCOPED_TRACE(slot);
      if (c.stillInFlight[slot - 1]) {
        EXPECT_EQ(Ship(slot).WarpTurn, 1);
        EXPECT_EQ(Ship(slot).Status, 'g');
      } else {
        EXPECT_TRUE(Docked(Ship(slot)));
        // A landed ship is not ready at once: the launch phase moves 'l' to 'r', and the player's
        // next one moves 'r' to 'g'.
        EXPECT_EQ(Ship(slot).Status, 'l');
      }
    }
    // The combined force must be docked in every case, whether it was used for a joint arrival or
    // not.
    EXPECT_TRUE(Docked(Ship(kCombinedForceSlot)));
  }
}

TEST_F(Landing, CombinedForceSumsTheCargo) {
  // Three ships against 50 fleets and 20 bases: 450 fleets, 30 platforms in all.
  GameState g = MakeGame(2, 5);
  // The arguments are player, ship, origin, destination, battle fleets, weapons platforms and turn
  // of arrival.
  SendShip(g, 1, 1, 111, 232, 100, 10, 5);
  SendShip(g, 1, 2, 111, 232, 150, 10, 5);
  SendShip(g, 1, 3, 111, 232, 200, 10, 5);
  // Left over from an earlier phase: the force starts empty.
  g.Ships[1][kCombinedForceSlot].BattleFleets = 999;
  Begin(g, 1, "kD");
  ASSERT_TRUE(Completes(LandingPhase));
  const Sector& s = Game.SectorAt(CoordNamed(232));
  // Fleets 450-50 = 400; platforms 30 on 20 bases: 10 exchanges, 20 platforms left.
  EXPECT_EQ(s.Owner, 't');
  // If the 999 fleets left in the slot were counted too, the result would be 999 + 450 - 50 =
  // 1399.
  EXPECT_EQ(s.BattleFleets, 400);
  EXPECT_EQ(s.WeaponsPlatforms, 20);
  // The home and sector 232 make two planets: a capture by three ships counts once.
  EXPECT_EQ(Game.PlanetCount[1], 2);
}

// The cargo adds up to 120000 fleets and 90000 platforms, more than 16 bits hold. Each sum must
// stop at 65535; wrapping round would leave 54464 fleets and 24464 platforms.
TEST_F(Landing, CombinedCargoStopsAt65535) {
  GameState g = MakeGame(2, 5);
  // The sector already belongs to player 1, so the force lands without a fight and no losses blur
  // the totals. With its fleets set to 0, the fleets found there afterwards come from the cargo
  // alone.
  GiveSector(g, 232, 1);
  SectorNamed(g, 232).BattleFleets = 0;
  SendShip(g, 1, 1, 111, 232, 40000, 30000, 5);
  SendShip(g, 1, 2, 111, 232, 40000, 30000, 5);
  SendShip(g, 1, 3, 111, 232, 40000, 30000, 5);
  Begin(g, 1, "kD");
  ASSERT_TRUE(Completes(LandingPhase));
  EXPECT_EQ(Shown(), (Messages{"COMBINED LANDING SUCCESSFUL AT SECTOR 232", kLandingMenu}));
  const Sector& s = Game.SectorAt(CoordNamed(232));
  EXPECT_EQ(s.BattleFleets, 65535);
  EXPECT_EQ(s.WeaponsPlatforms, 65535);
}

TEST_F(Landing, ArrivalLeavesTheMapAndThePanelTidy) {
  GameState g = MakeGame(2, 5);
  SendShip(g, 1, 1, 111, 232, 100, 0, 5);
  Begin(g, 1, "kD");
  DrawGalaxyScreen();
  DrawAllSectorMarks();
  // Sectors 111 and 232 as coordinates. A straight route between them passes through the midpoint,
  // so one pixel there tells whether the line is still on the map.
  const ScreenPoint from = SectorScreenPos({1, 1, 1}), to = SectorScreenPos({2, 3, 2});
  const int midX = (from.x + to.x) / 2, midY = (from.y + to.y) / 2;
  // The midpoint has to be black beforehand, or finding it black after the phase would say nothing
  // about the route line.
  ASSERT_EQ(TheScreen().At(midX, midY), kBlack);

  ASSERT_TRUE(Completes(LandingPhase));
  EXPECT_EQ(TheScreen().At(midX, midY), kBlack) << "the route line is gone";
  EXPECT_EQ(TheScreen().At(to.x, to.y), kLightBlue) << "the dot shows the new, Terran owner";
  EXPECT_EQ(TheScreen().At(428, 18), kLightBlue) << "the ship box is framed again";
  // Counts blue pixels in the area instead of comparing the letter's exact shape.
  int refuelMark = 0;
  for (int y = 105; y <= 120; ++y)
    for (int x = 454; x <= 487; ++x) refuelMark += TheScreen().At(x, y) == kBlue;
  EXPECT_GT(refuelMark, 0) << "the R in the origin box";
}

TEST_F(Landing, MenuGoesOnUntilDone) {
  // "D" answering the arrival's message does not end the phase; "Q" opens the
  // query menu, whose "D" does not end it either.
  GameState g = MakeGame(2, 5);
  SendShip(g, 1, 1, 111, 232, 100, 0, 5);
  // The first "D" answers the arrival's message, "x" only makes the landing menu show again, "Q"
  // opens the query menu, the next "D" goes back to the landing menu and the last one ends the
  // phase.
  Begin(g, 1, "DxQDD");
  ASSERT_TRUE(Completes(LandingPhase));
  EXPECT_EQ(Shown(), (Messages{Captured("TERRA I", 232), kLandingMenu, kLandingMenu, kQueryMenu,
                               kLandingMenu}));
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(Game.LastKey, 'D');
}

TEST_F(Landing, ThePhaseLeavesTheStateTheRulesAloneLeave) {
  // No home falls in these: its elimination is shown by the phase alone.
  const auto galaxy = [] {
    // Leaves 232 neutral, gives 233 to player 2 and 231 to player 1, so that one galaxy offers a
    // capture, an attack on another player and a landing on an own sector.
    GameState g = MakeGame(3, 5);
    GiveSector(g, 233, 2);
    GiveSector(g, 231, 1);
    return g;
  };
  GameState together = galaxy();
  for (int slot = 1; slot <= 3; ++slot) SendShip(together, 1, slot, 111, 232, 30, 10, 5);
  GameState pairAndOne = galaxy();
  SendShip(pairAndOne, 1, 1, 111, 233, 20, 0, 5);
  SendShip(pairAndOne, 1, 2, 111, 232, 40, 30, 5);
  SendShip(pairAndOne, 1, 3, 111, 232, 40, 0, 5);
  GameState eachAlone = galaxy();
  SendShip(eachAlone, 1, 1, 111, 231, 500, 50, 5);
  SendShip(eachAlone, 1, 2, 111, 232, 300, 0, 5);
  SendShip(eachAlone, 1, 3, 111, 233, 5, 0, 5);
  GameState later = galaxy();
  SendShip(later, 1, 2, 111, 232, 300, 0, 7);
  const std::pair<const char*, GameState> cases[] = {
      {"three together", together},
      {"two together, one alone", pairAndOne},
      {"landing, capture and failure in ship order", eachAlone},
      {"nothing arrives", later},
  };
  for (const auto& [name, state] : cases) {
    SCOPED_TRACE(name);
    // The copy is taken before either run, so the rules and the phase start from the same state.
    GameState alone = state;
    SeedRandom(77);
    // The number of arrivals reported by the rules sets how many message keys the phase is given.
    const size_t arrivals = PlayLandings(alone, 1).size();

    Begin(state, 1, std::string(arrivals, 'k') + "D");
    // The same seed again, set after Begin and right before the phase, so both runs draw the same
    // random numbers. A draw made by the phase alone could shift the later ones and change the
    // outcome.
    SeedRandom(77);
    ASSERT_TRUE(Completes(LandingPhase));
    EXPECT_EQ(KeysLeft(), 0u) << "a message for each arrival, then the menu";
    EXPECT_EQ(Game.Sectors, alone.Sectors);
    EXPECT_EQ(Game.Ships, alone.Ships);
    EXPECT_EQ(Game.PlanetCount, alone.PlanetCount);
    EXPECT_EQ(Game.PlayerStatus, alone.PlayerStatus);
  }
}

TEST_F(Landing, HomeArrivalsThatEliminateNobody) {
  struct Case {
    const char* name;
    int home;    // player 1 lands at its own home, or attacks player 2's
    int holder;  // who holds that home
    // 10 fleets are too few to take the home at 553, while 9000 are enough for 111.
    uint16_t fleets;
    std::string message;
    char markAfter;
  };
  const Case cases[] = {
      {"landing at the own home", 111, 1, 10,
       "MOTHERSHIP TERRA I SUCCESSFULLY LANDED AT SECTOR 111", 't'},
      {"failed attack on a home", 553, 2, 10, "ATTACK FAILED!  LANDING UNSUCCESSFUL", 'g'},
      // A restored game may hold the Terran home mark on a sector the
      // Gorreans hold: taking it back clears the mark and eliminates nobody.
      {"capture of the own home from another race", 111, 2, 9000,
       "MOTHERSHIP TERRA I CAPTURED PLANET AT SECTOR 111", kNeutral},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = MakeGame(2, 5);
    GiveSector(g, c.home, c.holder);
    // The ship starts from 112, so that landing at the own home is also a real flight between two
    // sectors.
    SendShip(g, 1, 1, 112, c.home, c.fleets, 0, 5);
    Begin(g, 1, "kD");
    ASSERT_TRUE(Completes(LandingPhase));
    EXPECT_EQ(Shown(), (Messages{c.message, kLandingMenu}));
    EXPECT_EQ(Game.SectorAt(CoordNamed(c.home)).HomeMark, c.markAfter);
    EXPECT_EQ(Game.PlayerStatus[1], kPlayerAlive);
    EXPECT_EQ(Game.PlayerStatus[2], kPlayerAlive);
    EXPECT_EQ(Game.HomeCaptured, 0);
  }
}

}  // namespace
}  // namespace zeno
