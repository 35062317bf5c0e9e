// The command lines of the game and the runner: options in both forms,
// abbreviations, the help and version texts, and the refusals (status 2 with
// the usage on the error stream).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/game_options.h"
#include "host/headless/runner_options.h"
#include "host/window_options.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

// An empty stop means the parse lets the program go on; a number is the exit status to stop with
// at once. The two streams are kept apart because help and version belong on out and refusals on
// err.
struct Outcome {
  std::optional<int> stop;
  std::string out, err;
};

// The caller passes the window options in and reads the parsed values back from them, while the
// computer seats are local and dropped, so a test going through this helper can't check what a
// seat option set.
Outcome Game(const std::vector<std::string>& args, WindowOptions& window) {
  std::ostringstream out, err;
  ComputerSeats computer;
  const std::optional<int> stop = ParseGameCommandLine(args, window, computer, out, err);
  return {stop, out.str(), err.str()};
}

// The runner's counterpart of Game: options are filled in place, so a caller that reuses one
// object across calls may still see values from an earlier parse.
Outcome Runner(const std::vector<std::string>& args, RunnerOptions& options) {
  std::ostringstream out, err;
  const std::optional<int> stop = ParseRunnerCommandLine(args, options, out, err);
  return {stop, out.str(), err.str()};
}

// Compared letter for letter, both as the start of the help text and as the whole tail of each
// refusal, so a new game option has to be added here as well. The closing newline is part of the
// comparison.
const std::string kGameUsage =
    "usage: zenosphere [--window] [--scale N] [--computer LIST] [--help] [--version]\n";

TEST(GameCommandLine, WindowAndScale) {
  struct Case {
    std::vector<std::string> args;
    bool windowed;
    int scale;
  };
  // A scale of 0 stands for none asked for. Giving a scale turns the window on without --window,
  // as {"--scale", "2"} gives windowed and 2, and a lone "--" changes nothing.
  const Case cases[] = {
      {{}, false, 0},
      {{"--window"}, true, 0},
      {{"--win"}, true, 0},
      {{"--scale", "2"}, true, 2},
      {{"--scale=3"}, true, 3},
      {{"--window", "--scale", "10"}, true, 10},
      {{"--scale", "1", "--window"}, true, 1},
      {{"--"}, false, 0},
  };
  for (const Case& c : cases) {
    // Fresh options for each case, or a window asked for by one case would still be set in the
    // next and hide a wrong default.
    WindowOptions window;
    const Outcome outcome = Game(c.args, window);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_FALSE(outcome.stop) << shown;
    EXPECT_EQ(window.windowed, c.windowed) << shown;
    EXPECT_EQ(window.scale, c.scale) << shown;
    // Joining the two texts checks in one go that an accepted command line prints nothing on
    // either stream.
    EXPECT_EQ(outcome.out + outcome.err, "") << shown;
  }
}

TEST(GameCommandLine, HelpAndVersionStopWithStatusZero) {
  // One object serves all the calls here, since just the status and the texts are looked at.
  WindowOptions window;
  Outcome help = Game({"--help"}, window);
  EXPECT_EQ(help.stop, 0);
  EXPECT_TRUE(help.out.starts_with(kGameUsage)) << help.out;
  EXPECT_NE(help.out.find("--scale N"), std::string::npos);
  EXPECT_NE(help.out.find("X  quit (Y to confirm)"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  // Short options may be grouped, and the first that stops the parse decides: -hV prints the help,
  // with no version text after it.
  for (const char* shortForm : {"-h", "-hV"}) {
    Outcome shortHelp = Game({shortForm}, window);
    EXPECT_EQ(shortHelp.stop, 0);
    EXPECT_EQ(shortHelp.out, help.out);
  }
  EXPECT_EQ(Game({"-V"}, window).out, Game({"--version"}, window).out);

  // The version still stops the run after an ordinary option. The pattern has to match the whole
  // text, so one line with three dotted numbers and its newline is all that may be printed.
  Outcome version = Game({"--window", "--version"}, window);
  EXPECT_EQ(version.stop, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("zenosphere [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;
}

TEST(GameCommandLine, RefusalsGiveTheUsageAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Unknown options and missing values are quoted as typed, so --sc stays --sc, but a value given
  // to a flag also names the option in full: --win=yes is answered with --window. After --scale
  // the next argument is the value even with a dash in front, so -1 is a bad scale and not an
  // unknown option. An empty joined value leaves two spaces in the message.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--bogus=1"}, "unknown option --bogus=1"},
      {{"-w"}, "unknown option -w"},
      {{"--scale"}, "missing value after --scale"},
      {{"--window=yes"}, "--window=yes: --window takes no value"},
      {{"--win=yes"}, "--win=yes: --window takes no value"},
      {{"--help=me"}, "--help=me: --help takes no value"},
      // A group of unknown short options, after a joined value or not.
      {{"--scale=2", "-xy"}, "unknown option -xy"},
      {{"-xy", "--window"}, "unknown option -xy"},
      {{"--window", "-w"}, "unknown option -w"},
      {{"--sc", "2", "-", "x"}, "unexpected argument -"},
      {{"--sc"}, "missing value after --sc"},
      {{"extra"}, "unexpected argument extra"},
      {{"--window", "extra"}, "unexpected argument extra"},
      {{"--scale", "0"}, "bad --scale 0 (want a whole number from 1 to 10)"},
      {{"--scale", "11"}, "bad --scale 11 (want a whole number from 1 to 10)"},
      {{"--scale", "2x"}, "bad --scale 2x (want a whole number from 1 to 10)"},
      {{"--scale", "-1"}, "bad --scale -1 (want a whole number from 1 to 10)"},
      {{"--scale="}, "bad --scale  (want a whole number from 1 to 10)"},
  };
  for (const Case& c : cases) {
    WindowOptions window;
    const Outcome outcome = Game(c.args, window);
    EXPECT_EQ(outcome.stop, 2) << c.message;
    // The error text is compared whole: program name, message, then the usage, with nothing
    // before, between or after.
    EXPECT_EQ(outcome.err, "zenosphere: " + c.message + "\n" + kGameUsage);
    EXPECT_EQ(outcome.out, "");
  }
}

TEST(RunnerCommandLine, BothFormsGiveTheSameRun) {
  const std::filesystem::path dir = testing::ScratchDir("keys");
  const std::string keysFile = (dir / "keys.txt").string();
  // The stream is a temporary, destroyed at the end of this statement, so the keys are flushed and
  // the file closed before the runner opens it.
  std::ofstream(keysFile) << "xNN";

  RunnerOptions spaced, joined;
  const Outcome a = Runner(
      {"--keys", "2D", "--keys-file", keysFile, "--clock", "13:45:51.99", "--screenshot", "s.png",
       "--speaker-log", "s.log", "--state-out", "s.bin", "--trace", "t.txt", "--keys", "{ENTER}"},
      spaced);
  // The same run in the joined form, with --screen as an abbreviation of --screenshot; it is long
  // enough to rule out the other options that begin with s.
  const Outcome b =
      Runner({"--keys=2D", "--keys-file=" + keysFile, "--clock=13:45:51.99", "--screen=s.png",
              "--speaker-log=s.log", "--state-out=s.bin", "--trace=t.txt", "--keys={ENTER}"},
             joined);
  for (const auto& [options, outcome] : {std::pair{&spaced, &a}, {&joined, &b}}) {
    EXPECT_FALSE(outcome->stop) << outcome->err;
    EXPECT_EQ(options->keys, "xNN2D{ENTER}");  // the file first, then the texts in order
    // Hundredths of a second since midnight: 13:45:51.99 is 825 minutes, then 49551 seconds, then
    // 4955199 hundredths.
    EXPECT_EQ(options->clockHundredths, ((13u * 60 + 45) * 60 + 51) * 100 + 99);
    EXPECT_EQ(options->screenshot, "s.png");
    EXPECT_EQ(options->speakerLog, "s.log");
    EXPECT_EQ(options->stateOut, "s.bin");
    EXPECT_EQ(options->trace, "t.txt");
  }
}

TEST(RunnerCommandLine, ValuesMayLookLikeOptionsOrBeEmpty) {
  RunnerOptions options;
  // An option that needs a value takes the next argument whatever it looks like. Here --trace
  // becomes the key text, so the trace name stays empty, and the empty argument counts as a value
  // for --screenshot and not as a missing one.
  EXPECT_FALSE(Runner({"--keys", "--trace", "--screenshot", ""}, options).stop);
  EXPECT_EQ(options.keys, "--trace");
  EXPECT_EQ(options.screenshot, "");
  EXPECT_EQ(options.trace, "");
}

TEST(RunnerCommandLine, HelpVersionAndRefusals) {
  RunnerOptions options;
  const Outcome help = Runner({"--help"}, options);
  EXPECT_EQ(help.stop, 0);
  EXPECT_TRUE(help.out.starts_with("usage: zenosphere-headless [--keys TEXT]")) << help.out;
  EXPECT_NE(help.out.find("--speaker-log FILE"), std::string::npos);
  const Outcome version = Runner({"--version"}, options);
  EXPECT_EQ(version.stop, 0);
  EXPECT_TRUE(version.out.starts_with("zenosphere-headless ")) << version.out;

  // An abbreviation has to fit one option alone, and the ambiguity is reported with the argument
  // as typed, joined value included. Hour 24 is the first past the clock's range. The key file
  // case expects the system's own reason after the path, so that path must not exist on the
  // machine running the test.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--keys"}, "missing value after --keys"},
      {{"--keys", "x", "--trace"}, "missing value after --trace"},
      {{"--bogus", "x"}, "unknown option --bogus"},
      {{"--s", "x"}, "ambiguous option --s"},  // --screenshot, --speaker-log, --state-out
      {{"--s=x"}, "ambiguous option --s=x"},
      {{"--keys=D", "-ab"}, "unknown option -ab"},
      {{"--keys=D", "--trace=t", "-a"}, "unknown option -a"},
      {{"x"}, "unexpected argument x"},
      {{"--clock", "24:00:00.00"}, "bad --clock 24:00:00.00 (want HH:MM:SS.cc)"},
      {{"--keys-file", "/no/such/file"},
       "cannot read key file /no/such/file: No such file or directory"},
      {{"--version=2"}, "--version=2: --version takes no value"},
      {{"--vers=2"}, "--vers=2: --version takes no value"},
  };
  for (const auto& [args, message] : refused) {
    const Outcome outcome = Runner(args, options);
    EXPECT_EQ(outcome.stop, 2) << message;
    // Just the start is compared, up to the word usage, because the runner's full usage line is
    // not held in this test as the game's is.
    EXPECT_TRUE(outcome.err.starts_with("zenosphere-headless: " + message + "\nusage: "))
        << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
}

TEST(WindowScale, AskedForOrLargestThatFits) {
  struct Case {
    int asked, usableWidth, usableHeight, scale;
  };
  // The sizes agree with a picture of 640 by 480 pixels: at 1920x1080 scale 2 needs 960 lines and
  // fits, while 3 would need 1440. With no scale asked for, some height must be left over:
  // 1280x1024 gives 2 but 1280x1000 gives 1, although 960 lines would fit. A scale asked for may
  // fill the area exactly, as 2 does at 1280x960. The result doesn't drop below 1, even at
  // 320x200.
  const Case cases[] = {
      {0, 1920, 1080, 2},
      {0, 3840, 2160, 4},
      {0, 1280, 1024, 2},
      {0, 1280, 1000, 1},
      {0, 1024, 768, 1},
      {0, 640, 480, 1},
      {0, 320, 200, 1},
      // A scale asked for, as far as it fits.
      {1, 1920, 1080, 1},
      {2, 1920, 1080, 2},
      {3, 1920, 1080, 2},
      {10, 1366, 768, 1},
      {2, 1366, 768, 1},
      {2, 1280, 960, 2},
      {3, 320, 200, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowScale({true, c.asked}, c.usableWidth, c.usableHeight), c.scale)
        << c.asked << " " << c.usableWidth << "x" << c.usableHeight;
  }
}

}  // namespace
}  // namespace zeno
