// The computer's turn played ahead on a copy of the game gives the state its
// turn at the keys gives.
#include <gtest/gtest.h>

#include "ai/turn_ahead.h"
#include "core/random.h"
#include "draw/graphics.h"
#include "game/computer_seats.h"
#include "game/program_state.h"
#include "game/turn.h"
#include "host/headless/headless_host.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Turn 30: player 1 holds a ring of sectors with large stocks, one ship on
// its way to player 2's home and one arriving now.
GameState LaterGame() {
  GameState g = MakeGame(2, 30);
  for (int name : {121, 122, 212, 343}) GiveSector(g, name, 1);
  for (int name : {452, 541}) GiveSector(g, name, 2);
  SectorNamed(g, 121).BattleFleets = 3000;
  SectorNamed(g, 343).WeaponsPlatforms = 900;
  CountPlanets(g);
  SendShip(g, 1, 1, 111, 553, 800, 100, 33);
  SendShip(g, 1, 2, 111, 541, 400, 0, 30);
  return g;
}

TEST(ComputerTurnAhead, GivesTheStateOfTheComputersTurnAtTheKeys) {
  struct Case {
    const char* name;
    GameState state;
    int player;
  };
  const Case cases[] = {
      {"a new game of two, first player", NewGameFromSeed(2, 9), 1},
      {"a new game of four, third player", NewGameFromSeed(4, 9), 3},
      {"later, ships in flight and arriving", LaterGame(), 1},
  };
  for (const Case& c : cases) {
    for (Strategy strategy : {Strategy::Computer, Strategy::Greedy}) {
      SCOPED_TRACE(std::string(c.name) + (strategy == Strategy::Greedy ? ", greedy" : ""));
      ResetProgramState();
      Game = c.state;
      Game.CurrentPlayer = static_cast<uint8_t>(c.player);
      Game.SoundFlag = 'n';
      const GameState before = Game;
      SeedRandom(31);
      const TurnAhead ahead = PlayComputerTurnAhead(strategy);
      EXPECT_EQ(RandomState(), 31u) << "the generator is left where it was";
      EXPECT_EQ(Game.Sectors, before.Sectors);
      EXPECT_EQ(Game.Ships, before.Ships);

      HeadlessHost host({}, 0);
      BindHost(&host);
      OpenGraphicsScreen();
      SetTextJustify(HJustify::Centre, VJustify::Centre);
      {
        ComputerSeats seats;
        seats.seat[c.player] = strategy;
        const ComputerAtTheKeyboard computer(seats);
        SeedRandom(31);
        PlayCurrentPlayerTurn();
      }
      BindHost(nullptr);
      EXPECT_EQ(Game.Sectors, ahead.state.Sectors);
      EXPECT_EQ(Game.Ships, ahead.state.Ships);
      EXPECT_EQ(Game.PlanetCount, ahead.state.PlanetCount);
      EXPECT_EQ(Game.PlayerStatus, ahead.state.PlayerStatus);
    }
  }
}

// The rest of a turn played ahead gives what the computers in every seat
// left at the keys, each later seat played as the computer expects it to be.
TEST(ComputerTurnAhead, TheRestOfTheTurnGivesWhatComputersInEverySeatLeave) {
  struct Case {
    const char* name;
    GameState state;
    int player;
  };
  const Case cases[] = {
      {"a new game of four, from the second player", NewGameFromSeed(4, 9), 2},
      {"later, two players, from the first", LaterGame(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    Game = c.state;
    Game.CurrentPlayer = static_cast<uint8_t>(c.player);
    Game.SoundFlag = 'n';
    SeedRandom(47);
    const TurnAhead ahead = PlayRestOfTurnAhead(Strategy::Computer);
    EXPECT_EQ(RandomState(), 47u) << "the generator is left where it was";

    HeadlessHost host({}, 0);
    BindHost(&host);
    OpenGraphicsScreen();
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    {
      ComputerSeats seats;
      for (int p = 1; p <= Game.PlayerCount; ++p) seats.seat[p] = Strategy::Computer;
      const ComputerAtTheKeyboard computer(seats);
      SeedRandom(47);
      for (int p = c.player; p <= Game.PlayerCount; ++p) {
        Game.CurrentPlayer = static_cast<uint8_t>(p);
        PlayCurrentPlayerTurn();
      }
    }
    BindHost(nullptr);
    EXPECT_EQ(Game.Sectors, ahead.state.Sectors);
    EXPECT_EQ(Game.Ships, ahead.state.Ships);
    EXPECT_EQ(Game.PlanetCount, ahead.state.PlanetCount);
    EXPECT_EQ(Game.PlayerStatus, ahead.state.PlayerStatus);
  }
}

}  // namespace
}  // namespace zeno
