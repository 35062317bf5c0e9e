// The headless runner's own failures: an output it cannot write gives a
// message and a non-zero status, and leaves what stood in its place as it
// was; a clock, key script or key file out of range is refused with status 2
// before anything runs.
#include "host/headless/headless_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/headless/runner_options.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

using testing::RunGame;

const std::string kQuit = "xNN2XY";

TEST(HeadlessRunner, AnOutputThatCannotBeWrittenIsNamedAndFailsTheRun) {
  // Root writes through permission bits; there a file of the kernel's
  // read-only /sys stands in for the read-only file.
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* what;
    std::string target;
    const char* reason;
  };
  const Case cases[] = {
      {"read-only file", root ? "/sys/kernel/notes" : "read-only.txt", nullptr},
      {"directory", "folder", "Not a regular file"},
      {"FIFO no one reads", "fifo", "No such device or address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = RunGame({.keys = kQuit,
                        .extraArgs = {"--trace", c.target},
                        .prepare =
                            [](const std::filesystem::path& dir) {
                              std::ofstream(dir / "read-only.txt") << "kept";
                              std::filesystem::permissions(dir / "read-only.txt",
                                                           std::filesystem::perms::owner_read);
                              std::filesystem::create_directory(dir / "folder");
                              ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
                            },
                        .timeLimitSeconds = testing::kHangSeconds});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.errors.find("cannot write --trace " + c.target + ": "), std::string::npos)
        << run.errors;
    if (c.reason) {
      EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }
    EXPECT_EQ(run.state.size(), kSaveRecordSize) << "the other outputs are written";
    EXPECT_EQ(run.console, "Thanks for Playing ZENOSPHERE!\n");
    // Whatever stood there is left as it was.
    EXPECT_EQ(run.File("read-only.txt"), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(run.dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_fifo(run.dir / "fifo"));
  }
}

// A character device or a FIFO is a stream a script sends an output into:
// written as it stands, never replaced. (/dev/null is made here under another
// name, so that no fault of the runner's can touch the machine's own.)
TEST(HeadlessRunner, AnOutputIntoAStreamIsWrittenThere) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may make a device";
  bool made = true;
  auto run = RunGame({.keys = kQuit,
                      .extraArgs = {"--trace", "null", "--screenshot", "null"},
                      .prepare = [&made](const std::filesystem::path& dir) {
                        made = ::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                      }});
  if (!made) GTEST_SKIP() << "this machine makes no devices";
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::is_character_file(run.dir / "null"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "null.tmp"));
}

// A write that fails part way (here at a file size limit, as on a full disk)
// leaves the file it would have replaced whole, and no temporary beside it.
TEST(HeadlessRunner, AFailedWriteKeepsTheOldFile) {
  auto run = RunGame({.keys = kQuit,
                      .extraArgs = {"--screenshot", "shot.png"},
                      .files = {{"shot.png", "the last picture"}},
                      .fileSizeLimit = 4096});  // room for the state and trace, not the picture
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.errors.find("cannot write --screenshot shot.png: File too large"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.File("shot.png"), "the last picture");
  EXPECT_FALSE(std::filesystem::exists(run.dir / "shot.png.tmp"));
  EXPECT_EQ(run.state.size(), kSaveRecordSize) << "the smaller outputs fit";
}

// An output named by a link is written to the file at the link's end; the
// link stays, as it does for the saved game.
TEST(HeadlessRunner, AnOutputThroughALinkReplacesTheLinkedFile) {
  auto run = RunGame({.keys = kQuit,
                      .extraArgs = {"--screenshot", "shot.png"},
                      .prepare = [](const std::filesystem::path& dir) {
                        std::filesystem::create_directory(dir / "pictures");
                        std::ofstream(dir / "pictures/last.png") << "the last picture";
                        std::filesystem::create_symlink("pictures/last.png", dir / "shot.png");
                      }});
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::is_symlink(run.dir / "shot.png"));
  EXPECT_TRUE(run.File("pictures/last.png").starts_with("\x89PNG"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "pictures/last.png.tmp"));
}

TEST(HeadlessRunner, ConsoleLinesThatCannotBeWrittenFailTheRun) {
  const std::filesystem::path dir = testing::ScratchDir("console");
  const std::string command = "cd '" + dir.string() + "' && '" + ZENO_HEADLESS_EXE + "' --keys " +
                              kQuit + " >/dev/full 2>errors.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(dir / "errors.txt");
  const std::string errors(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(errors.find("cannot write the console lines"), std::string::npos) << errors;
}

// A process that writes `text` into the FIFO at `path` once a reader opens
// it, `times` times over (0: until the reader goes away).
pid_t FeedFifo(const std::filesystem::path& path, const std::string& text, int times) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    for (int i = 0; fd >= 0 && (times == 0 || i < times); ++i)
      if (::write(fd, text.data(), text.size()) < 0) break;
    ::_exit(0);
  }
  return pid;
}

// A key file is read to its end, up to a bound: a regular file or a pipe; a
// source without end is refused once it passes the bound.
TEST(HeadlessRunner, KeyFilesAreReadUpToTheirBound) {
  // Line breaks are no keys: they fill a file to any size around one script.
  const auto padded = [](size_t size) { return kQuit + std::string(size - kQuit.size(), '\n'); };
  const std::string tooLarge =
      "key file keys holds more than " + std::to_string(kMaxKeyFileBytes) + " bytes";
  struct Case {
    const char* what;
    std::string file;  // the key file's contents, if it is a regular file
    std::string fed;   // else what a pipe gives, over and over if `endless`
    bool endless;
    int status;
    std::string complaint;
  };
  const Case cases[] = {
      {"file at the bound", padded(kMaxKeyFileBytes), "", false, 0, ""},
      {"file past the bound", padded(kMaxKeyFileBytes + 1), "", false, 2, tooLarge},
      {"pipe", "", kQuit, false, 0, ""},
      {"pipe without end", "", std::string(4096, '\n'), true, 2, tooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pid_t feeder = -1;
    auto run = RunGame({.extraArgs = {"--keys-file", "keys"},
                        .prepare =
                            [&](const std::filesystem::path& dir) {
                              if (c.fed.empty()) {
                                std::ofstream(dir / "keys") << c.file;
                                return;
                              }
                              ASSERT_EQ(::mkfifo((dir / "keys").c_str(), 0644), 0);
                              feeder = FeedFifo(dir / "keys", c.fed, c.endless ? 0 : 1);
                            },
                        .timeLimitSeconds = testing::kHangSeconds});
    if (feeder > 0) {
      ::kill(feeder, SIGKILL);
      ::waitpid(feeder, nullptr, 0);
    }
    EXPECT_EQ(run.exitStatus, c.status) << run.errors;
    if (c.status == 0) {
      EXPECT_EQ(run.console, "Thanks for Playing ZENOSPHERE!\n");
    } else {
      EXPECT_NE(run.errors.find(c.complaint), std::string::npos) << run.errors;
      EXPECT_TRUE(run.trace.empty()) << "nothing ran";
    }
  }
}

TEST(HeadlessRunner, ScriptsAndClocksOutOfRangeAreRefusedBeforeAnythingRuns) {
  struct Case {
    const char* what;
    std::string keys;
    std::string clock;
    const char* complaint;
  };
  const Case cases[] = {
      {"waits before one key past 32 bits", "{WAIT 4294967295}{WAIT 2}D", "00:00:00.00",
       "the waits before one key add up to more than 4294967295 ms"},
      {"signed clock fields", kQuit, "+1:+2:+3.+4", "bad --clock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = RunGame({.keys = c.keys, .clock = c.clock});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.errors.find(c.complaint), std::string::npos) << run.errors;
    EXPECT_TRUE(run.trace.empty());
    EXPECT_TRUE(run.state.empty());
    EXPECT_EQ(run.console, "");
  }
}

TEST(HeadlessRunner, ClockIsTwoDigitsInEachField) {
  uint32_t hundredths = 0;
  ASSERT_TRUE(ParseClock("23:59:59.99", hundredths));
  EXPECT_EQ(hundredths, 8639999u);
  ASSERT_TRUE(ParseClock("00:00:00.00", hundredths));
  EXPECT_EQ(hundredths, 0u);
  for (const char* bad :
       {"+1:+2:+3.+4", " 1:02:03.04", "1:02:03.045", "24:00:00.00", "00:60:00.00", "00:00:60.00",
        "0a:00:00.00", "00-00-00.00", "00:00:00.0", "-0:00:00.00", "00:00:00.00 "}) {
    EXPECT_FALSE(ParseClock(bad, hundredths)) << bad;
  }
}

}  // namespace
}  // namespace zeno
