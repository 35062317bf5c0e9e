// The new-game rule on a game state alone gives the very galaxy, ships and
// players that the set-up screen shows for the same clock.
#include "core/new_game_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/random.h"
#include "core/save_record.h"
#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

TEST(NewGameRule, TheRuleFromTheClocksSeedIsTheGameTheSetUpMakes) {
  // The program seeds the generator with the time of day after its three
  // seconds of calibration, in hundredths.
  struct Clock {
    const char* text;
    uint32_t seed;
  };
  const Clock clocks[] = {{"00:00:00.00", 300}, {"13:45:51.99", 4955499}};
  for (int players = 2; players <= kMaxPlayers; ++players)
    for (const Clock& clock : clocks) {
      SCOPED_TRACE(std::to_string(players) + " players at " + clock.text);
      const HeadlessRun run =
          RunGame({.keys = "xNN" + std::to_string(players), .clock = clock.text});
      ASSERT_EQ(run.exitStatus, 0) << run.errors;
      GameState shown;
      CopySavedGame(run.Save(), shown);

      SeedRandom(clock.seed);
      GameState made;
      made.PlayerCount = static_cast<uint8_t>(players);
      SetUpNewGame(made);
      EXPECT_EQ(made.Sectors, shown.Sectors);
      EXPECT_EQ(EncodeSaveRecord(made), EncodeSaveRecord(shown)) << "ships, players and turn";
    }
}

}  // namespace
}  // namespace zeno
