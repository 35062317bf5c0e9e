// The headless runner's command line:
//   zenosphere-headless [--keys TEXT] [--keys-file FILE] [--clock HH:MM:SS.cc]
//     [--screenshot FILE] [--speaker-log FILE] [--state-out FILE] [--trace FILE]
//     [--computer LIST] [--turn-limit N] [--help] [--version]
// Each value follows its option or is joined to it with "=".
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless/headless_runner.h"

namespace zeno {

// The most a key file may hold. A script of a whole long game, with a
// {WAIT n} before every key, stays far below it; the bound stops a source
// without end (a device, a pipe that never closes) from filling memory.
constexpr size_t kMaxKeyFileBytes = 16 * 1024 * 1024;

// Reads the arguments after the program's name into `options` (reading the
// key files). Gives nothing when the run should go ahead; otherwise the exit
// status to stop with at once: 0 after the help or the version (to `out`; 1 if
// that could not be written), 2 after an error and the usage (to `err`).
std::optional<int> ParseRunnerCommandLine(const std::vector<std::string>& args,
                                          RunnerOptions& options, std::ostream& out,
                                          std::ostream& err);

}  // namespace zeno
