// The headless runner: the whole program on the test machine, driven by a
// key script, with its results written to files when the run ends.
#pragma once

#include <string>
#include <vector>

#include "game/computer_seats.h"

namespace zeno {

struct RunnerOptions {
  std::string keys;  // the key script (file contents first, then --keys)
  uint32_t clockHundredths = 0;
  std::string screenshot;  // PNG of the screen as it stands at the end
  std::string speakerLog;  // "MS HZ" per tone change
  std::string stateOut;    // the game state as one saved-game record
  std::string trace;       // "MS KEY code" and "MS MSG text" lines
  // The computer's seats; with every seat its own, the run ends when the game
  // is decided or after the turn limit (kDefaultTurnLimit unless given).
  ComputerSeats computer;
};

constexpr int kDefaultTurnLimit = 500;

// Parses "HH:MM:SS.cc" into hundredths since midnight.
bool ParseClock(const std::string& text, uint32_t& hundredths);

// Runs the program; gives its exit status, or 2 for a malformed key script.
int RunHeadless(const RunnerOptions& options);

}  // namespace zeno
