// The computer's turn played ahead on a copy of the game gives the state its
// turn at the keys gives.
#include <gtest/gtest.h>

#include "ai/turn_ahead.h"
#include "core/random.h"
#include "core/turn_order_rules.h"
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

struct Case {
  const char* name;
  GameState state;
  int player;
};

// The case's state as the program's, with its player to move and no sound.
void StartFrom(const Case& c) {
  ResetProgramState();
  Game = c.state;
  Game.CurrentPlayer = static_cast<uint8_t>(c.player);
  Game.SoundFlag = 'n';
}

// From the current player on, each player up to `last` who takes a turn plays
// it at the keys, with the computer in the seats given.
void PlayAtTheKeys(const ComputerSeats& seats, int last, uint32_t seed) {
  HeadlessHost host({}, 0);
  BindHost(&host);
  OpenGraphicsScreen();
  SetTextJustify(HJustify::Centre, VJustify::Centre);
  {
    const ComputerAtTheKeyboard computer(seats);
    SeedRandom(seed);
    for (int p = Game.CurrentPlayer; p <= last; ++p) {
      if (!TakesATurn(Game, p)) continue;
      Game.CurrentPlayer = static_cast<uint8_t>(p);
      PlayCurrentPlayerTurn();
    }
  }
  BindHost(nullptr);
}

void ExpectTheGameOf(const TurnAhead& ahead) {
  EXPECT_EQ(Game.Sectors, ahead.state.Sectors);
  EXPECT_EQ(Game.Ships, ahead.state.Ships);
  EXPECT_EQ(Game.PlanetCount, ahead.state.PlanetCount);
  EXPECT_EQ(Game.PlayerStatus, ahead.state.PlayerStatus);
}

TEST(ComputerTurnAhead, GivesTheStateOfTheComputersTurnAtTheKeys) {
  const Case cases[] = {
      {"a new game of two, first player", NewGameFromSeed(2, 9), 1},
      {"a new game of four, third player", NewGameFromSeed(4, 9), 3},
      {"later, ships in flight and arriving", LaterGame(), 1},
  };
  for (const Case& c : cases) {
    for (Strategy strategy : {Strategy::Computer, Strategy::Greedy}) {
      SCOPED_TRACE(std::string(c.name) + (strategy == Strategy::Greedy ? ", greedy" : ""));
      StartFrom(c);
      const GameState before = Game;
      SeedRandom(31);
      const TurnAhead ahead = PlayComputerTurnAhead(strategy);
      EXPECT_EQ(RandomState(), 31u) << "the generator is left where it was";
      EXPECT_EQ(Game.Sectors, before.Sectors);
      EXPECT_EQ(Game.Ships, before.Ships);

      ComputerSeats seats;
      seats.seat[c.player] = strategy;
      PlayAtTheKeys(seats, c.player, 31);
      ExpectTheGameOf(ahead);
    }
  }
}

// The rest of a turn played ahead gives what the computers in every seat
// left at the keys, each later seat played as the computer expects it to be.
TEST(ComputerTurnAhead, TheRestOfTheTurnGivesWhatComputersInEverySeatLeave) {
  const Case cases[] = {
      {"a new game of four, from the second player", NewGameFromSeed(4, 9), 2},
      {"later, two players, from the first", LaterGame(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFrom(c);
    SeedRandom(47);
    const TurnAhead ahead = PlayRestOfTurnAhead(Strategy::Computer);
    EXPECT_EQ(RandomState(), 47u) << "the generator is left where it was";

    ComputerSeats seats;
    for (int p = 1; p <= Game.PlayerCount; ++p) seats.seat[p] = Strategy::Computer;
    PlayAtTheKeys(seats, Game.PlayerCount, 47);
    ExpectTheGameOf(ahead);
  }
}

}  // namespace
}  // namespace zeno
