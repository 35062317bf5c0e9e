// Computer players in whole games: they take only their own seats' keys, play
// a game of their own to its victory, and take over a restored game.
#include "ai/computer_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/dialog.h"
#include "core/game_state.h"
#include "core/races.h"
#include "draw/graphics.h"
#include "game/computer_seats.h"
#include "game/program.h"
#include "game/program_state.h"
#include "game/turn.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

using namespace testing;

// Who was the current player at every key, the person's and the computer's.
class SeatWatchingHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  int ReadKey() override {
    personKeyPlayers.push_back(Game.CurrentPlayer);
    return HeadlessHost::ReadKey();
  }
  void ComputerKeyGiven(int key) override {
    HeadlessHost::ComputerKeyGiven(key);
    computerKeyPlayers.push_back(Game.CurrentPlayer);
  }
  std::vector<int> personKeyPlayers, computerKeyPlayers;
};

ComputerSeats Seats(std::initializer_list<int> players) {
  ComputerSeats seats;
  for (int p : players) seats.seat[p] = Strategy::Computer;
  return seats;
}

TEST(ComputerPlayer, TakesOnlyTheKeysOfItsOwnSeats) {
  // A person plays player 1 with "D" at every prompt; the computer player 2.
  ResetProgramState();
  Game = GameState{};
  const std::string keys = "xNN2" + std::string(400, 'D');
  SeatWatchingHost host(ParseKeyScript(keys).keys, 12 * 360000);
  EXPECT_EQ(RunProgram(host, Seats({2})), 0);
  BindHost(nullptr);

  // Every scripted key was taken, and in the person's turns or menus only.
  EXPECT_EQ(host.keys_left(), 0u);
  ASSERT_EQ(host.personKeyPlayers.size(), keys.size() + 1);  // the last finds none left
  for (size_t i = 4; i < host.personKeyPlayers.size(); ++i)
    EXPECT_TRUE(host.personKeyPlayers[i] == 0 || host.personKeyPlayers[i] == 1) << "key " << i;
  ASSERT_FALSE(host.computerKeyPlayers.empty());
  EXPECT_TRUE(std::all_of(host.computerKeyPlayers.begin(), host.computerKeyPlayers.end(),
                          [](int p) { return p == 2; }));
  EXPECT_GT(Game.TurnNumber, 20);
}

TEST(ComputerPlayer, AGameOfComputersAloneEndsAtTheVictory) {
  for (const auto& [players, seats, clock] :
       {std::tuple{"2", "1,2", "12:00:00.00"}, {"4", "1,2,3,4", "20:00:00.00"}}) {
    SCOPED_TRACE(players);
    const HeadlessRun run = RunGame({.keys = std::string("xNN") + players,
                                     .clock = clock,
                                     .extraArgs = {"--computer", seats, "--turn-limit", "200"}});
    EXPECT_EQ(run.exitStatus, 0);
    const DecodedSave save = run.Save();
    int alive = 0, winner = 0;
    for (int p = 1; p <= save.PlayerCount; ++p)
      if (save.PlayerStatus[p] == kPlayerAlive) {
        ++alive;
        winner = p;
      }
    ASSERT_EQ(alive, 1);
    EXPECT_LE(save.TurnNumber, 200);
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages.back(), RaceOf(winner).victoryMessage);
  }
}

TEST(ComputerPlayer, TheTurnLimitEndsAGameOfComputersAlone) {
  const HeadlessRun run =
      RunGame({.keys = "xNN3", .extraArgs = {"--computer", "1,2,3", "--turn-limit", "7"}});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Save().TurnNumber, 7);
  EXPECT_EQ(run.messages.back(), kGamePhaseMenu);
}

TEST(ComputerPlayer, ARestoredGameGoesOnWithTheComputerInTheNamedSeats) {
  // Saved at turn 12 by people; restored with the computer as player 2.
  const GameState saved = MakeGame(2, 12);
  RunRequest request = RunFrom(saved, std::string(200, 'D'));
  request.extraArgs = {"--computer", "2", "--trace", "trace.txt"};
  const HeadlessRun run = RunGame(request);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_GT(run.Save().TurnNumber, 12 + 5);
  // The computer's keys come at a watchable pace, on the virtual clock.
  std::istringstream lines(run.File("trace.txt"));
  std::string line;
  double previous = -1;
  int computerKeys = 0;
  while (std::getline(lines, line)) {
    if (line.find(" CPU ") == std::string::npos) continue;
    const double ms = std::stod(line);
    if (previous >= 0) {
      EXPECT_GE(ms - previous, 150.0) << line;
    }
    previous = ms;
    ++computerKeys;
  }
  EXPECT_GT(computerKeys, 20);
  EXPECT_EQ(run.Save().PlayerCount, 2);
}

TEST(ComputerPlayer, GivesUpALaunchTheGameStartsElsewhere) {
  // A game that counts one planet for a player who holds more: the game then
  // starts every launch from home, never from the stock the computer means to
  // send. Its turn still ends, and the game goes on. Only a victory leaves
  // such counts, and the restore refuses them with a race still to beat, so
  // the game is put in memory and its turns played here.
  GameState state = MakeGame(2, 10);
  GiveSector(state, 543, 1);
  SectorNamed(state, 543).BattleFleets = 4000;
  ASSERT_EQ(state.PlanetCount[1], 1);
  ResetProgramState();
  Game = state;
  SeatWatchingHost host(ParseKeyScript(std::string(40, 'D')).keys, 0);
  BindHost(&host);
  OpenGraphicsScreen();
  SetTextJustify(HJustify::Centre, VJustify::Centre);
  {
    const ComputerAtTheKeyboard computer(Seats({1}));
    try {
      for (;;) PlayTurn();
    } catch (const ProgramExit&) {
    }
  }
  BindHost(nullptr);
  EXPECT_GT(Game.TurnNumber, 15);
  EXPECT_FALSE(host.computerKeyPlayers.empty());
}

TEST(ComputerPlayer, ARestoredGameThatRepeatsATurnGetsAFreshPlan) {
  // Computers play to turn 15 and the game is kept. A person then plays it
  // with the computer as player 2, starts a new game, and restores the kept
  // one, so that turn 16 of player 2 is played a second time on another
  // state: the plan made the first time must not be carried into it.
  const HeadlessRun kept = RunGame({.keys = "xNN2",
                                    .clock = "12:02:15.00",
                                    .extraArgs = {"--computer", "1,2", "--turn-limit", "15"}});
  ASSERT_EQ(kept.exitStatus, 0);
  const std::string save(kept.state.begin(), kept.state.end());
  const HeadlessRun run = RunGame({.keys = "xNYSkNDDDDDRYDDDDDDDDDDDD",
                                   .extraArgs = {"--computer", "2"},
                                   .files = {{"Zenos.sav", save}}});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.console, "");  // no turn given up
  EXPECT_GE(run.Save().TurnNumber, 16);
}

TEST(ComputerPlayer, ATurnStuckPastItsBoundOfKeysEndsItsLaunches) {
  // A launch dialog that never takes the destination (a stand-in for any
  // dialog that never lets the plan through): past its bound the computer
  // leaves every dialog and ends its phases with "D", and tells it once.
  ResetProgramState();
  Game = MakeGame(2, 10);
  Game.CurrentPlayer = 2;
  SectorNamed(Game, 553).BattleFleets = 20000;
  SectorNamed(Game, 553).WeaponsPlatforms = 20000;
  ComputerPlayer computer;
  ASSERT_EQ(computer.NextKey({Dialog::LaunchMenu}), 'L');
  SectorCoord cursor = CoordNamed(553);
  const DialogContext stuck{Dialog::Destination, &cursor};
  int givenUpAt = 0;
  for (int keys = 2; keys <= ComputerPlayer::kMaxKeysPerTurn + 10; ++keys) {
    computer.NextKey(stuck);
    if (const int turn = computer.TakeTurnGivenUp(); turn >= 0) {
      EXPECT_EQ(turn, 10);
      EXPECT_EQ(givenUpAt, 0) << "told more than once";
      givenUpAt = keys;
    }
  }
  EXPECT_EQ(givenUpAt, ComputerPlayer::kMaxKeysPerTurn + 1);
  EXPECT_EQ(computer.NextKey({Dialog::ConfirmLaunch}), 'A');
  EXPECT_EQ(computer.NextKey({Dialog::LaunchMenu}), 'D');
  EXPECT_EQ(computer.NextKey({Dialog::ProductionMenu}), 'D');
  // The next player turn is played afresh.
  BeginPlayerTurn();
  EXPECT_EQ(computer.NextKey({Dialog::LaunchMenu}), 'L');
}

TEST(ComputerPlayer, WithoutTheOptionNoComputerKeyIsGiven) {
  const HeadlessRun run =
      RunGame({.keys = "xNN2DDDDDDDDDD", .extraArgs = {"--trace", "trace.txt"}});
  EXPECT_EQ(run.File("trace.txt").find(" CPU "), std::string::npos);
}

}  // namespace
}  // namespace zeno
