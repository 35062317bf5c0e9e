// The game's command line:
//   zenosphere [--window] [--scale N] [--computer LIST] [--help] [--version]
// With no options the game starts full screen, as it always has, with
// people in every seat.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/computer_seats.h"
#include "host/window_options.h"

namespace zeno {

// Reads the arguments after the program's name into `window` and `computer`. Gives nothing
// when the game should start; otherwise the exit status to stop with at once:
// 0 after the help or the version (to `out`; 1 if that could not be written),
// 2 after an error and the usage (to `err`).
std::optional<int> ParseGameCommandLine(const std::vector<std::string>& args, WindowOptions& window,
                                        ComputerSeats& computer, std::ostream& out,
                                        std::ostream& err);

}  // namespace zeno
