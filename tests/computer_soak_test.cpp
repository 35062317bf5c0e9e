// People pressing random keys beside computer players, in-process: saves,
// restores and new games at random moments, restores of another game's save
// among them. Every computer turn ends, and every game saved restores; a turn that ran on for ever
// once came from a plan carried into a restored game's repeat of its turn. ZENO_SOAK_GAMES=N plays
// N games instead of the suite's few.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "ai/computer_player.h"
#include "core/game_state.h"
#include "game/program.h"
#include "game/program_state.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "platform/platform.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

// Every computer seat's whole turn within its bound of keys, and a little more.
constexpr int kComputerKeysPerTurn = kMaxPlayers * (ComputerPlayer::kMaxKeysPerTurn + 100);
constexpr int kHung = 99;

// Ends the program when the computer gives more keys in a row than whole turns
// of every computer seat could take: a computer turn that does not end.
class HangCatchingHost : public HeadlessHost {
 public:
  HangCatchingHost(std::vector<ScriptedKey> keys, uint32_t clock, int bound)
      : HeadlessHost(std::move(keys), clock), bound_(bound) {}
  int ReadKey() override {
    inARow_ = 0;
    return HeadlessHost::ReadKey();
  }
  void ComputerKeyGiven(int key) override {
    HeadlessHost::ComputerKeyGiven(key);
    if (++inARow_ > bound_) throw ProgramExit{kHung};
  }

 private:
  int bound_;
  int inARow_ = 0;
};

// A person's keys: mostly "D" to move on, with the keys of every menu and
// dialog (saves, restores and new games at the game-phase menu, launches,
// production, queries; "Y" to confirm) now and then.
std::string RandomPersonKeys(std::mt19937& random, size_t count) {
  static const std::string kKeys[] = {
      "D", "D", "D", "D", "D", "D", "S", "R", "N",       "Y",    "Y",      "L",      "Q",
      "B", "A", "1", "2", "3", "4", "0", " ", "{ENTER}", "{UP}", "{DOWN}", "{LEFT}", "{RIGHT}"};
  std::uniform_int_distribution<size_t> pick(0, std::size(kKeys) - 1);
  std::string keys;
  for (size_t i = 0; i < count; ++i) keys += kKeys[pick(random)];
  return keys;
}

struct SoakGame {
  std::string keys;
  ComputerSeats seats;
  uint32_t clock = 0;
};

SoakGame RandomGame(std::mt19937& random) {
  SoakGame game;
  const int players = 2 + static_cast<int>(random() % 3);
  // The set-up: sound off, then a restore of whatever save the folder holds,
  // or a new game.
  game.keys = "xN" + std::string(random() % 3 == 0 ? "Y" : "N" + std::to_string(players));
  game.keys += RandomPersonKeys(random, 300);
  const bool everyone = random() % 8 == 0;
  for (int p = 1; p <= kMaxPlayers; ++p)
    if (everyone || random() % 2 == 0) game.seats.seat[p] = Strategy::Computer;
  if (everyone) {
    game.seats.endRunWhenDecided = true;
    game.seats.turnLimit = 40;
  }
  game.clock = random() % (24 * 360000);
  return game;
}

int GamesToPlay() {
  const char* asked = std::getenv("ZENO_SOAK_GAMES");
  return asked != nullptr ? std::atoi(asked) : 100;
}

TEST(ComputerSoak, EveryComputerTurnEndsAmongRandomSavesRestoresAndNewGames) {
  const std::filesystem::path dir = testing::ScratchDir("soak");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);  // where the games save, restore and print
  std::mt19937 random(20261217);
  const int games = GamesToPlay();
  for (int g = 0; g < games; ++g) {
    const SoakGame game = RandomGame(random);
    SCOPED_TRACE("game " + std::to_string(g) + ": keys " + game.keys);
    ResetProgramState();
    Game = GameState{};
    const int bound = game.seats.turnLimit > 0 ? (game.seats.turnLimit + 1) * kComputerKeysPerTurn
                                               : kComputerKeysPerTurn;
    const std::string kept = testing::ReadFile(dir / "Zenos.sav");
    HangCatchingHost host(ParseKeyScript(game.keys).keys, game.clock, bound);
    const int status = RunProgram(host, game.seats);
    BindHost(nullptr);
    ASSERT_NE(status, kHung) << "a computer turn did not end in turn " << Game.TurnNumber;
    EXPECT_EQ(status, 0);
    testing::ExpectWrittenSaveRestores(dir / "Zenos.sav", kept);
  }
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace zeno
