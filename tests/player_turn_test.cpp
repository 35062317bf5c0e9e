// A player's turn played through the dialogs with keys and the same orders
// played by core's turn function leave the same game state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player_turn_rules.h"
#include "core/random.h"
#include "core/sector_order.h"
#include "core/start_sector.h"
#include "game/turn.h"
#include "support/in_process_game.h"

namespace zeno {
namespace {

using namespace testing;

std::string Repeat(const std::string& key, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += key;
  return out;
}

// Right-arrow presses that move the cursor from `from` to `to` by `step`.
int StepsTo(SectorCoord from, SectorCoord to, void (*step)(SectorCoord&, int)) {
  int steps = 0;
  for (SectorCoord c = from; c != to && steps <= kSectorCount; ++steps) step(c, kScanRight);
  return steps;
}

std::string Number(uint16_t n) {
  return std::to_string(n) + "{ENTER}";
}

// The keys that give the dialogs the orders core took, read off the state
// as each dialog finds it.
class OrderKeys {
 public:
  OrderKeys(const GameState& state, int player, uint32_t seed) : player_(player) {
    // The ownership the production and launch dialogs see is the one the
    // rebellion check leaves.
    atLaunch_ = state;
    atLaunch_.CurrentPlayer = static_cast<uint8_t>(player);
    SeedRandom(seed);
    ResolveUnrest(atLaunch_);
  }

  std::string Production(const PlayerOrders& orders) {
    UseOwnership();
    std::string keys;
    SectorCoord cursor = OwnStartSector().value_or(HomeSector());
    for (const ProductionOrder& order : orders.production) {
      if (Game.SectorAt(order.sector).Owner != OwnerCode(player_)) continue;
      keys += Repeat("{RIGHT}", StepsTo(cursor, order.sector, OwnSectorNavigate));
      keys += std::to_string(order.choice);
      cursor = order.sector;
    }
    return (keys.empty() ? "" : "S" + keys + "D") + "D";
  }

  std::string Launches(const PlayerOrders& orders, const PlayerTurnReport& report) {
    StartLaunchPhase(atLaunch_, player_);
    if (!AnyShipReady(atLaunch_, player_)) return "";
    const bool oneplanet = atLaunch_.PlanetCount[player_] == 1;
    std::string keys;
    for (size_t i = 0; i < report.launches.size(); ++i) {
      if (report.launches[i].outcome == LaunchOutcome::Refused) continue;
      const LaunchOrder& order = orders.launches[i];
      UseOwnership();
      keys += "L";
      if (!oneplanet)
        keys += Repeat("{RIGHT}", StepsTo(*OwnStartSector(), order.origin, OwnSectorNavigate)) +
                "{ENTER}";
      keys += std::to_string(order.slot) + "k";
      keys += Repeat("{RIGHT}", StepsTo(order.origin, order.destination, FreeNavigate)) + "{ENTER}";
      Sector& origin = atLaunch_.SectorAt(order.origin);
      if (origin.BattleFleets > 0) keys += Number(order.fleets);
      if (origin.WeaponsPlatforms > 0) keys += Number(order.platforms);
      origin.BattleFleets = static_cast<uint16_t>(origin.BattleFleets - order.fleets);
      origin.WeaponsPlatforms = static_cast<uint16_t>(origin.WeaponsPlatforms - order.platforms);
      keys += "{SPACE}k";
      if (!oneplanet) keys += "D";
    }
    return keys + "D";
  }

 private:
  // The cursor's moves over own sectors read the program's game state.
  void UseOwnership() {
    Game = atLaunch_;
    Game.CurrentPlayer = static_cast<uint8_t>(player_);
  }

  int player_;
  GameState atLaunch_;
};

std::string LandingKeys(const PlayerTurnReport& report) {
  std::string keys(report.arrivals.size(), 'k');
  for (const HomeFall& fall : report.homeFalls)
    if (fall.eliminated != 0) keys += "k";
  return keys + (report.victory ? "k" : "D");
}

LaunchOrder Send(int origin, int ship, int destination, uint16_t fleets, uint16_t weapons) {
  return {ship, CoordNamed(origin), CoordNamed(destination), fleets, weapons};
}

// Turn 5 of three players: player 1 holds more sectors, one of them weakly
// held. Ship 1 arrives at 133 together with ship 3, which refuels until this
// turn and is sent there next door; ship 2 attacks player 2 alone.
GameState MidGame() {
  GameState g = MakeGame(3, 5);
  for (int name : {121, 123, 212}) GiveSector(g, name, 1);
  GiveSector(g, 233, 2);
  Sector& weak = SectorNamed(g, 212);
  weak.BattleFleets = 2;
  weak.DefenseBases = 0;
  CountPlanets(g);
  SendShip(g, 1, 1, 111, 133, 40, 30, 5);
  SendShip(g, 1, 2, 121, 233, 500, 50, 5);
  g.Ships[1][3].Status = kShipRefuelling;
  return g;
}

// Player 1's ship 1 reaches player 2's home with a force that takes it;
// ship 2 then lands at a sector of player 2's, which is player 1's by then.
GameState HomeFalls(int players) {
  GameState g = MakeGame(players, 5);
  GiveSector(g, 231, 2);
  CountPlanets(g);
  SendShip(g, 1, 1, 111, 111, 30000, 5000, 5);
  g.Ships[1][1].Destination = HomeSectorOf(players, 2);
  SendShip(g, 1, 2, 111, 231, 5, 0, 5);
  return g;
}

class PlayerTurn : public InProcessGame {};

TEST_F(PlayerTurn, DialogsAndTheTurnFunctionLeaveTheSameState) {
  struct Case {
    const char* name;
    GameState state;
    int player;
    PlayerOrders orders;
    int choicesSet;
    std::vector<LaunchOutcome> launches;  // what core made of each launch order
  };
  using enum LaunchOutcome;
  const PlayerOrders newGameOrders{
      {{CoordNamed(111), kProduceProductionLevel}, {CoordNamed(112), kProduceDefenseBases}},
      {Send(111, 1, 112, 30, 5), Send(111, 2, 111, 10, 0), Send(111, 2, 353, 0, 0),
       Send(111, 1, 353, 10, 0), Send(111, 3, 453, 60000, 0), Send(111, 3, 553, 100, 0)}};
  const PlayerOrders midGameOrders{
      {{CoordNamed(123), kProduceWeaponsPlatforms},
       {CoordNamed(121), kProduceBattleFleets},
       {CoordNamed(233), kProduceProductionLevel}},
      {Send(121, 1, 113, 10, 0), Send(123, 3, 133, 20, 0), Send(123, 3, 131, 5, 0)}};
  const Case cases[] = {
      // Ship 2's first order goes nowhere, ship 1's second finds it in flight,
      // and ship 3 first asks for more fleets than there are.
      {"a new game, first player",
       NewGameFromSeed(4, 5),
       1,
       newGameOrders,
       1,
       {Launched, Refused, NothingToLaunch, Refused, Refused, Launched}},
      {"a new game, last player", NewGameFromSeed(3, 5), 3, {}, 0, {}},
      {"ships in flight, a joint battle and a weak sector",
       MidGame(),
       1,
       midGameOrders,
       2,
       {Refused, Launched, Refused}},
      {"a home falls and its race is out", HomeFalls(3), 1, {}, 0, {}},
      {"the last rival's home falls: victory", HomeFalls(2), 1, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint32_t seed : {1u, 77u, 4242u}) {
      SCOPED_TRACE(seed);
      GameState played = c.state;
      SeedRandom(seed);
      const PlayerTurnReport report = PlayPlayerTurn(played, c.player, c.orders);
      EXPECT_EQ(report.productionChoicesSet, c.choicesSet);
      std::vector<LaunchOutcome> launches;
      for (const LaunchResult& launch : report.launches) launches.push_back(launch.outcome);
      EXPECT_EQ(launches, c.launches);

      OrderKeys orderKeys(c.state, c.player, seed);
      const std::string production = orderKeys.Production(c.orders);
      const std::string keys = std::string(report.unrest.size(), 'k') + production +
                               orderKeys.Launches(c.orders, report) + LandingKeys(report);
      Begin(c.state, c.player, keys);
      SeedRandom(seed);
      ASSERT_TRUE(Completes(PlayCurrentPlayerTurn)) << keys;
      EXPECT_EQ(KeysLeft(), 0u) << keys;
      EXPECT_EQ(Game.Sectors, played.Sectors);
      EXPECT_EQ(Game.Ships, played.Ships);
      EXPECT_EQ(Game.PlanetCount, played.PlanetCount);
      EXPECT_EQ(Game.PlayerStatus, played.PlayerStatus);
      EXPECT_EQ(Game.TurnNumber, played.TurnNumber);
      EXPECT_EQ(Game.HomeCaptured, played.HomeCaptured);
      const uint32_t afterDialogs = RandomState();
      GameState again = c.state;
      SeedRandom(seed);
      PlayPlayerTurn(again, c.player, c.orders);
      EXPECT_EQ(afterDialogs, RandomState()) << "the same draws";
    }
  }
}

}  // namespace
}  // namespace zeno
