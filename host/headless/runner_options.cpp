/*
 * Turns the headless runner's arguments into RunnerOptions, or into an exit status to stop with.
 * ReadCommandLine matches the arguments to the option table and hands each use to Apply, which
 * stores the value or returns a message that refuses it. Key files are read at that moment, so an
 * unreadable one is refused before a game starts. Key text collects in a KeyParts on the side and
 * reaches the options only when the run goes ahead.
 */
#include "host/headless/runner_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>

#include "host/command_line.h"
#include "host/computer_option.h"
#include "platform/error_words.h"
#include "platform/regular_file.h"

namespace zeno {

namespace {

constexpr char kUsage[] =
    "usage: zenosphere-headless [--keys TEXT] [--keys-file FILE] [--clock HH:MM:SS.cc]\n"
    "         [--screenshot FILE] [--speaker-log FILE] [--state-out FILE] [--trace FILE]\n"
    "         [--computer LIST] [--turn-limit N] [--help] [--version]\n";

constexpr char kHelp[] =
    "Runs ZENOSPHERE with no window and no sound device on a virtual clock, driven\n"
    "by a key script, and writes what the run left when it ends.\n"
    "\n"
    "  --keys TEXT          keys to press (after those of --keys-file)\n"
    "  --keys-file FILE     keys to press, read from FILE\n"
    "  --clock HH:MM:SS.cc  the time of day at start (default 00:00:00.00)\n"
    "  --screenshot FILE    a PNG of the screen at the end\n"
    "  --speaker-log FILE   \"MS HZ\" for every tone started or silenced\n"
    "  --state-out FILE     the game state as one saved-game record\n"
    "  --trace FILE         \"MS KEY code\" and \"MS MSG text\" lines (and \"MS CPU code\"\n"
    "                       for the computer's keys)\n"
    "  --computer LIST      the computer plays these players, such as 2 or 2,3,4\n"
    "  --turn-limit N       with every player the computer's, end after N turns\n"
    "                       (default 500); such a run also ends at the victory\n"
    "  -h, --help           show this help and stop\n"
    "  -V, --version        show the version and stop\n"
    "\n"
    "The run ends when the game wants a key and the script has none left.\n"
    "Exit status: the game's, or 2 for a bad command line or key script.\n";

// Each value is the position of its entry in kOptions, so the two lists must keep the same order:
// kTurnLimit is 8, the ninth entry. The last two entries take no value and have no name here.
enum Option : size_t {
  kKeys,
  kKeysFile,
  kClock,
  kScreenshot,
  kSpeakerLog,
  kStateOut,
  kTrace,
  kComputer,
  kTurnLimit,
};
constexpr std::array<OptionDefinition, 11> kOptions{{
    {"keys", true},
    {"keys-file", true},
    {"clock", true},
    {"screenshot", true},
    {"speaker-log", true},
    {"state-out", true},
    {"trace", true},
    {"computer", true},
    {"turn-limit", true},
    {"help", false},
    {"version", false},
}};

// Reads a key file: a regular file, or a pipe or a terminal read to its end,
// which is waited for like any reader would. Gives a message if it cannot.
std::string ReadKeyFile(const std::string& path, std::string& out) {
  // O_NOCTTY keeps a terminal given as the key file from becoming the process's controlling
  // terminal.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  // Asking for one byte past the limit tells a file of exactly 16777216 bytes, which is accepted,
  // from a longer one. The error is taken before close, which could change errno.
  int error = fd < 0 ? errno : ReadAtMost(fd, kMaxKeyFileBytes + 1, out);
  if (fd >= 0) ::close(fd);
  if (error != 0) return "cannot read key file " + path + ": " + ErrorText(error);
  if (out.size() > kMaxKeyFileBytes)
    return "key file " + path + " holds more than " + std::to_string(kMaxKeyFileBytes) + " bytes";
  return "";
}

// The key script comes in two parts: the files', then the texts'.
struct KeyParts {
  std::string files, texts;
};

// Applies one option; gives a message if its value is refused.
std::string Apply(const OptionUse& use, RunnerOptions& options, KeyParts& keys) {
  const std::string& value = use.value;
  switch (use.option) {
    case kKeys:
      // Repeated key options add up, while a repeated path, clock or limit replaces the earlier
      // one.
      keys.texts += value;
      break;
    case kKeysFile: {
      std::string contents;
      if (std::string problem = ReadKeyFile(value, contents); !problem.empty()) return problem;
      keys.files += contents;
      break;
    }
    case kClock:
      if (!ParseClock(value, options.clockHundredths))
        return "bad --clock " + value + " (want HH:MM:SS.cc)";
      break;
    case kScreenshot:
      options.screenshot = value;
      break;
    case kSpeakerLog:
      options.speakerLog = value;
      break;
    case kStateOut:
      options.stateOut = value;
      break;
    case kTrace:
      options.trace = value;
      break;
    case kComputer:
      return ParseComputerSeats(value, options.computer);
    case kTurnLimit: {
      const char* end = value.data() + value.size();
      int limit = 0;
      // from_chars stops at the first character that is not part of the number, so 12x leaves stop
      // short of end and is refused. An empty value or one too big for an int sets problem, and -5
      // parses but fails the range test.
      const auto [stop, problem] = std::from_chars(value.data(), end, limit);
      if (problem != std::errc() || stop != end || limit < 1 || limit > 32767)
        return "bad --turn-limit " + value + " (want a whole number from 1 to 32767)";
      options.computer.turnLimit = limit;
      break;
    }
    default:
      break;
  }
  return "";
}

}  // namespace

std::optional<int> ParseRunnerCommandLine(const std::vector<std::string>& args,
                                          RunnerOptions& options, std::ostream& out,
                                          std::ostream& err) {
  const CommandLine line{"zenosphere-headless", kUsage, kHelp, kOptions};
  KeyParts keys;
  const std::optional<int> stop = ReadCommandLine(
      line, args, [&](const OptionUse& use) { return Apply(use, options, keys); }, out, err);
  // Joined here because the options may come in any order: --keys A --keys-file F --keys B plays
  // F's contents, then AB.
  if (!stop) options.keys = keys.files + keys.texts;
  return stop;
}

}  // namespace zeno
