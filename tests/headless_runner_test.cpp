// The headless runner's own failures: an output it cannot write gives a
// message and a non-zero status; a clock or key script out of range is
// refused with status 2 before anything runs.
#include "host/headless_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
      {"full disk", "/dev/full", "No space left on device"},
      {"read-only file", root ? "/sys/kernel/notes" : "read-only.txt", nullptr},
      {"directory", "folder", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = RunGame({.keys = kQuit,
                        .extraArgs = {"--trace", c.target},
                        .prepare = [](const std::filesystem::path& dir) {
                          std::ofstream(dir / "read-only.txt") << "kept";
                          std::filesystem::permissions(dir / "read-only.txt",
                                                       std::filesystem::perms::owner_read);
                          std::filesystem::create_directory(dir / "folder");
                        }});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.errors.find("cannot write --trace " + c.target + ": "), std::string::npos)
        << run.errors;
    if (c.reason) {
      EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }
    EXPECT_EQ(run.state.size(), kSaveRecordSize) << "the other outputs are written";
    EXPECT_EQ(run.console, "Thanks for Playing ZENOSPHERE!\n");
  }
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
