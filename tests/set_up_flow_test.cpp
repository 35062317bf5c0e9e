// The set-up questions and the game-phase menu, driven through the runner.
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// The key that ends the intro, no sound, no restore.
const std::string kStart = "xNN";
// Ends each player's production, launch and landing phases of a new game's turn.
std::string PlayerTurns(int players) {
  std::string keys;
  for (int p = 0; p < players; ++p) keys += "DDD";
  return keys;
}

TEST(SetUp, RefusedPlayerCountsStartTheQuestionsOver) {
  struct Case {
    std::string answer;
    int heldCount;  // what PlayerCount holds after the refusal
  };
  for (const Case& c :
       {Case{"1", 1}, Case{"7", 7}, Case{"0", 0}, Case{"a", 0}, Case{"{ENTER}", 0}}) {
    SCOPED_TRACE(c.answer);
    // The refusal waits for a key without reading it; that key is the one the
    // next set-up screen discards, and the questions come again from sound on.
    auto refused = RunGame({.keys = kStart + c.answer});
    EXPECT_EQ(refused.exitStatus, 0);
    EXPECT_EQ(refused.Save().PlayerCount, c.heldCount);
    EXPECT_TRUE(refused.messages.empty());

    auto again = RunGame({.keys = kStart + c.answer + "k" + "NN3"});
    EXPECT_EQ(again.Save().PlayerCount, 3);
    EXPECT_EQ(again.messages, Messages{kGamePhaseMenu});
  }
}

TEST(SetUp, QuitAsksAndSaysFarewell) {
  auto quit = RunGame({.keys = kStart + "2XY"});
  EXPECT_EQ(quit.exitStatus, 0);
  EXPECT_EQ(quit.console, "Thanks for Playing ZENOSPHERE!\n");
  EXPECT_EQ(quit.messages, (Messages{kGamePhaseMenu, "QUIT GAME?"}));

  auto declined = RunGame({.keys = kStart + "2XN"});
  EXPECT_EQ(declined.console, "");
  EXPECT_EQ(declined.messages, (Messages{kGamePhaseMenu, "QUIT GAME?", kGamePhaseMenu}));
}

TEST(SetUp, ToggleSoundWaitsForAKeyEachTime) {
  // A 205 does not end the wait; the next key does.
  auto run = RunGame({.keys = kStart + "2T{CODE 205}kTk"});
  EXPECT_EQ(run.messages, (Messages{kGamePhaseMenu, "SOUND IS ON", kGamePhaseMenu, "SOUND IS OFF",
                                    kGamePhaseMenu}));
}

TEST(SetUp, DoneStartsTheNextTurnAlsoAsAnAnswer) {
  for (std::string keys : {"D", "XD", "ND", "RD"}) {
    SCOPED_TRACE(keys);
    auto run = RunGame({.keys = kStart + "2" + keys});
    EXPECT_EQ(run.Save().TurnNumber, 1);
    EXPECT_EQ(run.console, "");
  }
  auto twoTurns = RunGame({.keys = kStart + "2D" + PlayerTurns(2) + "qD"});
  EXPECT_EQ(twoTurns.Save().TurnNumber, 2);
}

TEST(SetUp, NewGameFromTheMenuAsksEverythingAgain) {
  // "Y" to NEW GAME? leaves the screen until one more key, then the set-up questions.
  const std::string firstTurn = "2D" + PlayerTurns(2);
  auto run = RunGame({.keys = kStart + firstTurn + "NYkNN4"});
  DecodedSave save = run.Save();
  EXPECT_EQ(save.PlayerCount, 4);
  EXPECT_EQ(save.TurnNumber, 0);
  ASSERT_GE(run.messages.size(), 3u);
  EXPECT_EQ(Last(run.messages, 3), (Messages{kGamePhaseMenu, "NEW GAME?", kGamePhaseMenu}));

  // A refused count on the way keeps the old game; the screen keeps coming back.
  auto refused = RunGame({.keys = kStart + firstTurn + "NYkNN9"});
  EXPECT_EQ(refused.Save().TurnNumber, 1);
  EXPECT_EQ(refused.Save().PlayerCount, 9);
}

TEST(SetUp, UnreadableKeyScriptIsRefusedBeforeAnythingRuns) {
  auto run = RunGame({.keys = "xNN{BOGUS}"});
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_NE(run.errors.find("malformed key script"), std::string::npos);
  EXPECT_TRUE(run.trace.empty());
}

}  // namespace
}  // namespace zeno
