/*
 * Describes the game's options in a table and hands the arguments to ReadCommandLine, which
 * answers help and version itself and calls back for the other options in the order typed. The
 * callback writes straight into the caller's window and seat settings, and a message it returns
 * ends the reading with status 2. Options before a refused one have already been applied by then.
 */
#include "host/game_options.h"

#include <array>
#include <charconv>

#include "host/command_line.h"
#include "host/computer_option.h"

namespace zeno {

namespace {

constexpr char kUsage[] =
    "usage: zenosphere [--window] [--scale N] [--computer LIST] [--help] [--version]\n";

constexpr char kHelp[] =
    "ZENOSPHERE, a turn-based space strategy game for two to four players.\n"
    "\n"
    "  --window     start in a window instead of full screen\n"
    "  --scale N    start in a window of N times 640x480 pixels (N from 1 to 10;\n"
    "               a scale larger than the screen is reduced to one that fits)\n"
    "  --computer LIST\n"
    "               the computer plays these players, such as 2 or 2,3,4\n"
    "  -h, --help   show this help and stop\n"
    "  -V, --version\n"
    "               show the version and stop\n"
    "\n"
    "Alt+Enter switches between full screen and a window. The saved game\n"
    "(Zenos.sav) and printed reports (Zenos.prn) are kept in the current directory.\n"
    "\n"
    "Keys of the game-phase menu (GAME PHASE on the message line):\n"
    "  D  play the turn        S  save the game       R  restore the saved game\n"
    "  N  start a new game     T  sound on or off     X  quit (Y to confirm)\n"
    "Each prompt on the message line names its keys in brackets, as in [D]ONE.\n";

// These values index kOptions, so its first three rows must stay in this order. Help and version
// need no value here because ReadCommandLine matches them by name.
enum Option : size_t { kWindow, kScale, kComputer };
constexpr std::array<OptionDefinition, 5> kOptions{{
    {"window", false},
    {"scale", true},
    {"computer", true},
    {"help", false},
    {"version", false},
}};

// The whole text must be the number: from_chars takes no leading space or plus sign, and for "2x"
// it stops before the end, which is refused. `scale` changes only on success.
bool ParseScale(const std::string& text, int& scale) {
  const char* end = text.data() + text.size();
  int value = 0;
  const auto [stop, problem] = std::from_chars(text.data(), end, value);
  if (problem != std::errc() || stop != end || value < 1 || value > kMaxWindowScale) return false;
  scale = value;
  return true;
}

}  // namespace

std::optional<int> ParseGameCommandLine(const std::vector<std::string>& args, WindowOptions& window,
                                        ComputerSeats& computer, std::ostream& out,
                                        std::ostream& err) {
  const CommandLine line{"zenosphere", kUsage, kHelp, kOptions};
  return ReadCommandLine(
      line, args,
      [&window, &computer](const OptionUse& use) -> std::string {
        if (use.option == kComputer) return ParseComputerSeats(use.value, computer);
        window.windowed = true;  // --window, or --scale
        if (use.option == kScale && !ParseScale(use.value, window.scale))
          return "bad --scale " + use.value + " (want a whole number from 1 to " +
                 std::to_string(kMaxWindowScale) + ")";
        return "";
      },
      out, err);
}

}  // namespace zeno
