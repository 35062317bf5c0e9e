// What the computer player decides: production where it pays and against
// unrest, a home kept able to hold, attacks it wins, an enemy home broken by
// ships arriving together, and the same keys for the same state and clock.
#include "ai/strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/sector_order.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

using namespace testing;

int CountOf(const Messages& messages, const std::string& part) {
  return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const auto& m) {
    return m.find(part) != std::string::npos;
  }));
}

// Player 1's turn in a game of two at turn 10, past the opening.
GameState TurnOfPlayerOne() {
  GameState state = MakeGame(2, 10);
  state.CurrentPlayer = 1;
  return state;
}

int ChoiceFor(const std::vector<ProductionOrder>& orders, int name, int unchanged) {
  for (const ProductionOrder& order : orders)
    if (order.sector == CoordNamed(name)) return order.choice;
  return unchanged;
}

TEST(Strategy, ProductionRaisesLevelsFirstAndGarrisonsSectorsUnderUnrest) {
  struct Case {
    const char* what;
    uint16_t fleets;
    uint8_t resource, production;
    std::vector<int> expected;  // any of these
  };
  const std::vector<Case> cases = {
      {"safe, below its ceiling: raises its level", 200, 8, 3, {kProduceProductionLevel}},
      {"under unrest: builds defense bases", 10, 6, 5, {kProduceDefenseBases}},
      {"under unrest at level 1: one level first", 10, 6, 1, {kProduceProductionLevel}},
      {"safe at its ceiling: builds units",
       200,
       5,
       5,
       {kProduceBattleFleets, kProduceWeaponsPlatforms}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game = TurnOfPlayerOne();
    GiveSector(Game, 313, 1);
    Sector& s = SectorNamed(Game, 313);
    s.BattleFleets = c.fleets;
    s.WeaponsPlatforms = s.DefenseBases = 0;
    s.ResourceLevel = c.resource;
    s.ProductionLevel = c.production;
    const int choice = ChoiceFor(PlanProduction(Strategy::Computer), 313, s.ProductionChoice);
    EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), choice), c.expected.end())
        << "choice " << choice;
  }
}

TEST(Strategy, AHomeThatWouldFallBuildsDefencesAndSendsNothing) {
  Game = TurnOfPlayerOne();
  // An enemy stock far beyond what home could hold against.
  GiveSector(Game, 222, 2);
  SectorNamed(Game, 222).BattleFleets = 30000;
  const SectorCoord home = HomeSectorOf(2, 1);
  const std::vector<ProductionOrder> production = PlanProduction(Strategy::Computer);
  EXPECT_EQ(ChoiceFor(production, 111, -1), kProduceDefenseBases);
  for (const LaunchOrder& launch : PlanLaunches(Strategy::Computer))
    EXPECT_FALSE(launch.origin == home) << "a launch from home";
}

TEST(Strategy, AHomeUnderUnrestCallsSpareForcesBack) {
  Game = TurnOfPlayerOne();
  Sector& home = SectorNamed(Game, 111);
  home.BattleFleets = 120;
  home.WeaponsPlatforms = home.DefenseBases = 0;
  GiveSector(Game, 313, 1);
  SectorNamed(Game, 313).BattleFleets = 900;
  const std::vector<LaunchOrder> launches = PlanLaunches(Strategy::Computer);
  ASSERT_FALSE(launches.empty());
  EXPECT_EQ(launches.front().origin, CoordNamed(313));
  EXPECT_EQ(launches.front().destination, CoordNamed(111));
}

TEST(Strategy, AnEnemyHomeIsAssaultedOnlyWithUnitsToSpareAfterTheBattle) {
  // One origin (543) beside the enemy home (553); our home cannot spare a
  // unit. The enemy home as it will stand at the arrival (5001 fleets, 500
  // platforms, 100 bases) costs the attacker's fleets 5001 + 250 + 200.
  struct Case {
    const char* what;
    uint16_t survivors;
    bool assault;
  };
  const Case cases[] = {
      {"a narrow win is not launched", 20, false},
      {"a win with units to spare is", 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game = TurnOfPlayerOne();
    Sector& home = SectorNamed(Game, 111);
    home.BattleFleets = home.WeaponsPlatforms = 0;
    home.DefenseBases = 300;  // falls to the threat, yet calm
    GiveSector(Game, 543, 1);
    Sector& origin = SectorNamed(Game, 543);
    origin.BattleFleets = static_cast<uint16_t>(5451 + c.survivors);
    origin.DefenseBases = 100;  // holds the sector when every fleet leaves
    CountPlanets(Game);
    const std::vector<LaunchOrder> launches = PlanLaunches(Strategy::Computer);
    const bool assault = std::any_of(launches.begin(), launches.end(), [](const LaunchOrder& l) {
      return l.destination == CoordNamed(553);
    });
    EXPECT_EQ(assault, c.assault);
  }
}

TEST(Strategy, AnEnemyHomeTooStrongForOneShipFallsToShipsArrivingTogether) {
  // Two stocks beside the enemy home (553), neither enough alone.
  GameState state = MakeGame(2, 10);
  for (int name : {543, 453}) {
    GiveSector(state, name, 1);
    SectorNamed(state, name).BattleFleets = 4000;
    SectorNamed(state, name).WeaponsPlatforms = 600;
  }
  state.PlanetCount[1] = 3;
  RunRequest request = RunFrom(state, std::string(40, 'D'));
  request.extraArgs = {"--computer", "1"};
  const HeadlessRun run = RunGame(request);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(CountOf(run.messages, "THE GORREAN PLAYER HAS BEEN ELIMINATED!"), 1);
  EXPECT_EQ(CountOf(run.messages, "ATTACK FAILED"), 0);
  // In the first turns: the ships left together, not one by one from afar.
  const auto eliminated = std::find(run.messages.begin(), run.messages.end(),
                                    "THE GORREAN PLAYER HAS BEEN ELIMINATED!");
  EXPECT_LE(std::count(run.messages.begin(), eliminated, kGamePhaseMenu), 3);
}

TEST(Strategy, AgainstAPlayerWhoOnlyPassesEveryAttackIsWonAndItWins) {
  for (const char* clock : {"01:00:00.00", "17:45:00.00"}) {
    SCOPED_TRACE(clock);
    const HeadlessRun run = RunGame({.keys = "xNN2" + std::string(1200, 'D'),
                                     .clock = clock,
                                     .extraArgs = {"--computer", "1"}});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_GE(CountOf(run.messages, "CAPTURED PLANET"), 10);
    EXPECT_EQ(CountOf(run.messages, "ATTACK FAILED"), 0);
    EXPECT_EQ(CountOf(run.messages, "REBELLION AT SECTOR"), 0);
    EXPECT_EQ(CountOf(run.messages, "THE GORREAN PLAYER HAS BEEN ELIMINATED!"), 1);
  }
}

TEST(Strategy, TheSameStateAndClockGiveTheSameGame) {
  auto play = [](const char* clock) {
    return RunGame(
        {.keys = "xNN3",
         .clock = clock,
         .extraArgs = {"--computer", "1,2,3", "--turn-limit", "40", "--trace", "trace.txt"}});
  };
  const HeadlessRun first = play("08:00:00.00");
  const HeadlessRun again = play("08:00:00.00");
  const HeadlessRun other = play("08:00:01.00");
  EXPECT_EQ(first.File("trace.txt"), again.File("trace.txt"));
  EXPECT_EQ(first.state, again.state);
  EXPECT_NE(first.state, other.state);
}

}  // namespace
}  // namespace zeno
