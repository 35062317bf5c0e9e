// The program's clock in the window and in the browser page. The game times
// its tunes and animations by waits; the clock moves on by exactly what each
// wait asks for, and the real sleeps aim at the moment it gives. Time spent
// drawing, or a sleep that overslept, is made up by the next waits, so a tune
// keeps its length in real time as it has on the test host's virtual clock.
//
// The clock stops while the program waits for a key, and starts again from
// the real clock at the next wait or tone: a player's pause never makes a
// tune rush to catch up. The window also starts it again when it has fallen
// far behind (a long computation, a stopped process); the page makes up any
// lag, since there a timer that wakes late is all that puts it behind.
#pragma once

#include <cstdint>
#include <limits>

namespace zeno {

class ProgramClock {
 public:
  // The window: behind the real clock by more than this, the clock starts again.
  static constexpr uint64_t kWindowLongestLagUs = 250000;
  // The page: however far behind, the clock makes it up.
  static constexpr uint64_t kNoLongestLag = std::numeric_limits<uint64_t>::max();

  explicit ProgramClock(uint64_t longestLagUs) : longestLagUs_(longestLagUs) {}

  // The program's moment, at the real moment `realUs`.
  uint64_t At(uint64_t realUs) {
    if (!running_ || (realUs > clockUs_ && realUs - clockUs_ > longestLagUs_)) {
      clockUs_ = realUs;
      running_ = true;
    }
    return clockUs_;
  }
  // A wait of `us`, begun at the real moment `realUs`: the moment it ends.
  uint64_t Wait(uint32_t us, uint64_t realUs) {
    clockUs_ = At(realUs) + us;
    return clockUs_;
  }
  void Stop() { running_ = false; }

 private:
  uint64_t longestLagUs_;
  uint64_t clockUs_ = 0;
  bool running_ = false;
};

}  // namespace zeno
