// The seats the computer plays, and how a game of computer players alone ends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "ai/strategy.h"
#include "core/game_state.h"

namespace zeno {

struct ComputerSeats {
  // By player 1..4; a seat without a strategy is a person's.
  std::array<std::optional<Strategy>, kMaxPlayers + 1> seat{};
  // With every seat the computer's: the run ends at the victory message, or
  // at the game-phase menu once this many turns have been played (0: never).
  // Without it a person takes over there.
  bool endRunWhenDecided = false;
  int turnLimit = 0;
  uint32_t seed = 1;  // for the random-key yardstick

  bool Any() const {
    for (const auto& s : seat)
      if (s) return true;
    return false;
  }
};

// Lets the computer answer the keys of its seats for as long as it lives.
class ComputerAtTheKeyboard {
 public:
  explicit ComputerAtTheKeyboard(const ComputerSeats& seats);
  ~ComputerAtTheKeyboard();
  ComputerAtTheKeyboard(const ComputerAtTheKeyboard&) = delete;
  ComputerAtTheKeyboard& operator=(const ComputerAtTheKeyboard&) = delete;

 private:
  class Source;
  std::unique_ptr<Source> source_;
};

}  // namespace zeno
