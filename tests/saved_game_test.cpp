// The saved game: round trips through the file, and every failure answered on
// the message line with the game in memory and any earlier file kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/headless_run.h"

namespace zeno {
namespace {

using testing::RunGame;
using testing::ScratchDir;
using Messages = std::vector<std::string>;

const std::string kMenu =
    "GAME PHASE:  E[X]IT  [N]EW GAME  [R]ESTORE  [S]AVE  [T]OGGLE SOUND  [D]ONE";

std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

// Two turns of a new three-player game in which nobody launches.
const std::string kTwoTurns =
    "D"
    "DDDDDDDDD"
    "D"
    "DDDDDDDDD";

// A three-player game in its game-phase menu after two turns, as saved bytes.
std::string SavedThreePlayerGame() {
  auto run = RunGame({.keys = "xNN3" + kTwoTurns, .clock = "08:15:00.00"});
  EXPECT_EQ(run.messages.back(), kMenu);
  return Bytes(run.state);
}

TEST(SavedGame, SaveWritesTheStateAndAsksToQuit) {
  auto run = RunGame({.keys = "xNN3" + kTwoTurns + "SkN"});
  ASSERT_GE(run.messages.size(), 4u);
  EXPECT_EQ(Messages(run.messages.end() - 4, run.messages.end()),
            (Messages{kMenu, "GAME HAS BEEN SAVED", "QUIT GAME?", kMenu}));
  std::string file = run.File("Zenos.sav");
  ASSERT_EQ(file.size(), 2480u);
  EXPECT_TRUE(file == Bytes(run.state));
  EXPECT_EQ(file[14], 0) << "saved in the game-phase menu, no player current";
  EXPECT_FALSE(std::filesystem::exists(run.dir / "Zenos.sav.tmp"));
}

// Whatever is left under the temporary name is replaced, never written
// through: a link to a file elsewhere, a dangling link, or the remains of a
// save that was cut off.
TEST(SavedGame, SaveReplacesWhateverLiesUnderTheTemporaryName) {
  const std::filesystem::path outside = ScratchDir("outside") / "precious.txt";
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& temp)> plant;
  };
  const Case cases[] = {
      {"link to a file outside",
       [&](const auto& temp) {
         std::ofstream(outside) << "precious";
         std::filesystem::create_symlink(outside, temp);
       }},
      {"dangling link",
       [&](const auto& temp) {
         std::filesystem::create_symlink(outside.parent_path() / "nowhere", temp);
       }},
      {"stale file", [](const auto& temp) { std::ofstream(temp) << "half a save"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = RunGame({.keys = "xNN3" + kTwoTurns + "SkN",
                        .prepare = [&](const auto& dir) { c.plant(dir / "Zenos.sav.tmp"); }});
    ASSERT_GE(run.messages.size(), 3u);
    EXPECT_EQ(run.messages[run.messages.size() - 3], "GAME HAS BEEN SAVED");
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(run.dir / "Zenos.sav")));
    EXPECT_TRUE(run.File("Zenos.sav") == Bytes(run.state));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(run.dir / "Zenos.sav.tmp")));
  }
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

TEST(SavedGame, SaveKeepsTheOldFilesPermissions) {
  using std::filesystem::perms;
  const std::string old = SavedThreePlayerGame();
  for (perms mode : {perms::owner_read, perms::owner_read | perms::owner_write | perms::group_read,
                     perms::owner_read | perms::owner_write | perms::group_read |
                         perms::group_write | perms::others_read | perms::others_write}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Only root may write a read-only file (SaveKeepsAFileThePlayerMayNotWrite).
    if ((mode & perms::owner_write) == perms::none && ::geteuid() != 0) continue;
    auto run =
        RunGame({.keys = "xNN2SkN", .files = {{"Zenos.sav", old}}, .prepare = [&](const auto& dir) {
                   std::filesystem::permissions(dir / "Zenos.sav", mode);
                 }});
    EXPECT_EQ(run.messages[run.messages.size() - 3], "GAME HAS BEEN SAVED");
    EXPECT_TRUE(run.File("Zenos.sav") == Bytes(run.state)) << "the new game is saved";
    EXPECT_EQ(std::filesystem::status(run.dir / "Zenos.sav").permissions(), mode);
  }
}

TEST(SavedGame, RestoreThenSaveGivesTheSameBytes) {
  std::string saved = SavedThreePlayerGame();
  auto run = RunGame({.keys = "xNYSkN", .files = {{"Zenos.sav", saved}}});
  EXPECT_TRUE(run.File("Zenos.sav") == saved);
  EXPECT_EQ(run.Save().TurnNumber, 2);
  auto next = RunGame({.keys = "xNYD", .files = {{"Zenos.sav", saved}}});
  EXPECT_EQ(next.Save().TurnNumber, 3);
}

TEST(SavedGame, TwoPlayerFileKeepsTheOtherShipRecordsInMemory) {
  std::string two = Bytes(RunGame({.keys = "xNN2"}).state);
  DecodedSave four = RunGame({.keys = "xNN4"}).Save();
  auto run = RunGame({.keys = "xNN4RY", .files = {{"Zenos.sav", two}}});
  DecodedSave after = run.Save();
  EXPECT_EQ(after.PlayerCount, 2);
  for (int p = 3; p <= 4; ++p) EXPECT_EQ(after.Ships[p], four.Ships[p]);
  EXPECT_EQ(after.Sectors, RunGame({.keys = "xNN2"}).Save().Sectors);
}

TEST(SavedGame, LongerFileRestoresFromItsFirstRecord) {
  std::string saved = SavedThreePlayerGame();
  auto run = RunGame({.keys = "xNY", .files = {{"Zenos.sav", saved + "trailing bytes"}}});
  EXPECT_TRUE(Bytes(run.state) == saved);
}

TEST(SavedGame, FileErrorsKeepTheGameAndTheOldFile) {
  std::string saved = SavedThreePlayerGame();
  DecodedSave before = RunGame({.keys = "xNN2"}).Save();
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> directories;
    std::string keys;  // after a two-player new game, in its menu
    std::string message;
  };
  const Case cases[] = {
      {"missing file", {}, {}, "RY", "RESTORE FAILED: NO SAVED GAME"},
      {"short file",
       {{"Zenos.sav", saved.substr(0, 2479)}},
       {},
       "RY",
       "RESTORE FAILED: FILE TOO SHORT"},
      {"empty file", {{"Zenos.sav", ""}}, {}, "RY", "RESTORE FAILED: FILE TOO SHORT"},
      {"directory to restore", {}, {"Zenos.sav"}, "RY", "RESTORE FAILED: NOT A REGULAR FILE"},
      {"temporary file blocked",
       {{"Zenos.sav", saved}},
       {"Zenos.sav.tmp"},
       "S",
       "SAVE FAILED: IS A DIRECTORY"},
      {"saved game is a directory", {}, {"Zenos.sav"}, "S", "SAVE FAILED: NOT A REGULAR FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run =
        RunGame({.keys = "xNN2" + c.keys + "k", .files = c.files, .directories = c.directories});
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_GE(run.messages.size(), 3u);
    EXPECT_EQ(run.messages[run.messages.size() - 2], c.message);
    EXPECT_EQ(run.messages.back(), kMenu) << "a failed save asks no QUIT GAME?";
    DecodedSave after = run.Save();
    EXPECT_EQ(after.Sectors, before.Sectors);
    EXPECT_EQ(after.PlayerCount, before.PlayerCount);
    for (const auto& [name, contents] : c.files) EXPECT_TRUE(run.File(name) == contents) << name;
  }
}

// A FIFO in place of the saved game is refused at once, by the save and by
// the restore, and stays a FIFO.
TEST(SavedGame, FifoInPlaceOfTheSavedGameIsRefusedWithoutWaiting) {
  struct Case {
    const char* keys;  // after a two-player new game, in its menu
    const char* message;
  };
  for (const Case& c : {Case{"RY", "RESTORE FAILED: NOT A REGULAR FILE"},
                        Case{"S", "SAVE FAILED: NOT A REGULAR FILE"}}) {
    SCOPED_TRACE(c.keys);
    auto run = RunGame({.keys = std::string("xNN2") + c.keys + "k",
                        .prepare =
                            [](const std::filesystem::path& dir) {
                              ASSERT_EQ(::mkfifo((dir / "Zenos.sav").c_str(), 0644), 0);
                            },
                        .timeLimitSeconds = testing::kHangSeconds});
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_GE(run.messages.size(), 2u);
    EXPECT_EQ(Messages(run.messages.end() - 2, run.messages.end()), (Messages{c.message, kMenu}));
    EXPECT_TRUE(std::filesystem::is_fifo(run.dir / "Zenos.sav"));
  }
}

// A saved game that is a link stays one: the save replaces the file at its
// end (making it when it is missing), and the restore reads that file.
TEST(SavedGame, SaveAndRestoreBothFollowALink) {
  const std::filesystem::path elsewhere = ScratchDir("elsewhere");
  const std::filesystem::path absolute = elsewhere / "game.sav";
  const std::string old = SavedThreePlayerGame();
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& dir)> link;
    std::filesystem::path target;  // where the link ends, from the run directory
  };
  const Case cases[] = {
      {"relative link into a folder",
       [&](const auto& dir) {
         std::filesystem::create_directory(dir / "games");
         std::ofstream(dir / "games/mine.sav") << old;
         std::filesystem::create_symlink("games/mine.sav", dir / "Zenos.sav");
       },
       "games/mine.sav"},
      {"chain of links",
       [&](const auto& dir) {
         std::filesystem::create_directory(dir / "games");
         std::ofstream(dir / "games/mine.sav") << old;
         std::filesystem::create_symlink("mine.sav", dir / "games/current.sav");
         std::filesystem::create_symlink("games/current.sav", dir / "Zenos.sav");
       },
       "games/mine.sav"},
      {"dangling link",
       [&](const auto& dir) {
         std::filesystem::create_directory(dir / "games");
         std::filesystem::create_symlink("games/first.sav", dir / "Zenos.sav");
       },
       "games/first.sav"},
      {"link to another folder",
       [&](const auto& dir) {
         std::ofstream(absolute) << old;
         std::filesystem::create_symlink(absolute, dir / "Zenos.sav");
       },
       absolute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = RunGame({.keys = "xNN2SkN", .prepare = c.link});
    EXPECT_EQ(run.messages[run.messages.size() - 3], "GAME HAS BEEN SAVED");
    EXPECT_TRUE(std::filesystem::is_symlink(run.dir / "Zenos.sav"));
    const std::filesystem::path target = run.dir / c.target;
    EXPECT_TRUE(run.File(c.target) == Bytes(run.state)) << "the linked file holds the new game";
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(run.dir / "Zenos.sav.tmp"));
  }
  // The restore reads the file at the link's end, as the save left it.
  const std::string saved = [&] {
    std::ifstream in(absolute, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  auto restored = RunGame({.keys = "xNY", .prepare = [&](const auto& dir) {
                             std::filesystem::create_symlink(absolute, dir / "Zenos.sav");
                           }});
  EXPECT_TRUE(Bytes(restored.state) == saved);
  EXPECT_EQ(restored.Save().PlayerCount, 2) << "the two-player game saved through the link";
}

// The save follows a chain of links as far as the system follows one when
// the restore opens it: a chain both can take is saved through, a longer one
// or a loop is refused by both and left as it was.
TEST(SavedGame, ChainsOfLinksAreFollowedAsFarAsTheRestoreFollowsThem) {
  // Zenos.sav, then links 1 to n - 1, each to the next, the last to game.sav.
  const auto chain = [](int links) {
    return [links](const std::filesystem::path& dir) {
      for (int i = 0; i < links; ++i)
        std::filesystem::create_symlink(i + 1 < links ? "link" + std::to_string(i + 1) : "game.sav",
                                        dir / (i == 0 ? "Zenos.sav" : "link" + std::to_string(i)));
    };
  };
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& dir)> links;
    std::string keys;  // after a two-player new game: a save, then a restore
    Messages messages;
  };
  const Case cases[] = {
      {"the longest chain the system opens",
       chain(40),
       "SkNRY",
       {"GAME HAS BEEN SAVED", "QUIT GAME?", kMenu, "RESTORE SAVED GAME?", kMenu}},
      {"one link more",
       chain(41),
       "SkRYk",
       {"SAVE FAILED: TOO MANY SYMBOLIC LINKS", kMenu, "RESTORE SAVED GAME?",
        "RESTORE FAILED: TOO MANY SYMBOLIC LINKS", kMenu}},
      {"loop",
       [](const std::filesystem::path& dir) {
         std::filesystem::create_symlink("loop", dir / "Zenos.sav");
         std::filesystem::create_symlink("Zenos.sav", dir / "loop");
       },
       "SkRYk",
       {"SAVE FAILED: TOO MANY SYMBOLIC LINKS", kMenu, "RESTORE SAVED GAME?",
        "RESTORE FAILED: TOO MANY SYMBOLIC LINKS", kMenu}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = RunGame(
        {.keys = "xNN2" + c.keys, .prepare = c.links, .timeLimitSeconds = testing::kHangSeconds});
    ASSERT_GE(run.messages.size(), c.messages.size());
    EXPECT_EQ(Messages(run.messages.end() - c.messages.size(), run.messages.end()), c.messages);
    EXPECT_TRUE(std::filesystem::is_symlink(run.dir / "Zenos.sav"));
    const bool saved = c.messages.front() == "GAME HAS BEEN SAVED";
    EXPECT_EQ(std::filesystem::exists(run.dir / "game.sav"), saved);
    if (saved) {
      EXPECT_TRUE(run.File("game.sav") == Bytes(run.state));
    }
  }
}

// A saved game the player may not write is kept, as a plain write would be
// refused. Checked as a user without root's rights, whom the bits bind.
TEST(SavedGame, SaveKeepsAFileThePlayerMayNotWrite) {
  const std::optional<testing::RunUser> user = testing::UnprivilegedUser();
  if (!user) GTEST_SKIP() << "no user without root's rights to run the game as";
  const std::string old = SavedThreePlayerGame();
  auto run = RunGame(
      {.keys = "xNN2Sk",
       .files = {{"Zenos.sav", old}},
       .prepare =
           [&](const std::filesystem::path& dir) {
             ASSERT_EQ(::chown((dir / "Zenos.sav").c_str(), user->uid, user->gid), 0);
             std::filesystem::permissions(dir / "Zenos.sav", std::filesystem::perms::owner_read);
           },
       .user = user});
  ASSERT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_EQ(Messages(run.messages.end() - 2, run.messages.end()),
            (Messages{"SAVE FAILED: PERMISSION DENIED", kMenu}));
  EXPECT_TRUE(run.File("Zenos.sav") == old);
  EXPECT_EQ(std::filesystem::status(run.dir / "Zenos.sav").permissions(),
            std::filesystem::perms::owner_read);
}

TEST(SavedGame, FailedRestoreOnTheSetUpScreenAsksTheQuestionsAgain) {
  // The key that clears the notice brings the set-up questions back at once,
  // starting with sound.
  auto run = RunGame({.keys = "xNYkNN3"});
  EXPECT_EQ(run.messages, (Messages{"RESTORE FAILED: NO SAVED GAME", kMenu}));
  EXPECT_EQ(run.Save().PlayerCount, 3);

  const std::vector<std::string> shot = {"--screenshot", "shot.png"};
  auto again = RunGame({.keys = "xNYk", .extraArgs = shot});
  auto first = RunGame({.keys = "x", .extraArgs = shot});
  EXPECT_TRUE(again.File("shot.png") == first.File("shot.png"))
      << "the set-up screen as it first showed";
}

TEST(SavedGame, FilesOutsideTheRulesAreRefusedBeforeAnythingChanges) {
  std::string good = SavedThreePlayerGame();
  auto at = [](int player, int slot, int field) { return ShipOffset(player, slot) + field; };
  struct Corruption {
    const char* what;
    size_t offset;
    uint8_t value;
  };
  const Corruption corruptions[] = {
      {"player count 1", kPlayerCountAt, 1},
      {"player count 5", kPlayerCountAt, 5},
      {"sector row", SectorOffset(2, 3, 1), 4},
      {"sector level", SectorOffset(5, 5, 3) + 2, 1},
      {"owner code", SectorOffset(1, 1, 1) + 7, 'q'},
      {"owner not in play", SectorOffset(1, 1, 1) + 7, 'c'},
      {"home mark", SectorOffset(3, 3, 3) + 22, 'z'},
      {"production choice", SectorOffset(3, 3, 3) + 16, 5},
      {"production code", SectorOffset(3, 3, 3) + 18, 'X'},
      {"ship origin outside the grid", at(1, 2, 12), 6},
      {"ship destination level", at(3, 1, 17), 4},
      {"ship race", at(2, 1, 18), 'n'},
      {"ship status", at(2, 3, 19), 'q'},
      {"warp turn", at(3, 4, 20), 11},
      {"ship name length", at(1, 1, 0), 12},
      {"player status", kPlayerStatusAt + 2, 'q'},
      {"status of a player not in play", kPlayerStatusAt + 3, 'x'},
      {"planet count off the sectors held", kPlanetCountAt + 1, 2},
      {"ship status of a player not in play", at(4, 2, 19), 'q'},
      {"reserved byte", 5, 1},
  };
  DecodedSave before = RunGame({.keys = "xNN4"}).Save();
  for (const Corruption& c : corruptions) {
    SCOPED_TRACE(c.what);
    std::string bad = good;
    bad[c.offset] = static_cast<char>(c.value);
    auto run = RunGame({.keys = "xNN4RYk", .files = {{"Zenos.sav", bad}}});
    EXPECT_EQ(run.messages,
              (Messages{kMenu, "RESTORE SAVED GAME?", "RESTORE FAILED: BAD SAVED GAME", kMenu}));
    DecodedSave after = run.Save();
    EXPECT_EQ(after.PlayerCount, 4);
    EXPECT_EQ(after.Sectors, before.Sectors);
    EXPECT_EQ(after.Ships, before.Ships);
    EXPECT_TRUE(run.File("Zenos.sav") == bad);
  }
  // Ship records of players not in play may hold what an earlier game with
  // more players left there.
  std::string left = good;
  const std::string four = Bytes(RunGame({.keys = "xNN4"}).state);
  std::copy_n(four.begin() + ShipOffset(4, 1), kShipSlots * kShipRecordSize,
              left.begin() + ShipOffset(4, 1));
  ASSERT_NE(left, good);
  auto run = RunGame({.keys = "xNY", .files = {{"Zenos.sav", left}}});
  EXPECT_EQ(run.Save().PlayerCount, 3);
}

}  // namespace
}  // namespace zeno
