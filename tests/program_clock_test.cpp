#include "host/program_clock.h"

#include <gtest/gtest.h>

namespace zeno {
namespace {

TEST(ProgramClockTest, WaitsAddUpExactlyWhateverTheSleepsTook) {
  ProgramClock clock(ProgramClock::kWindowLongestLagUs);
  EXPECT_EQ(clock.Wait(12'000, 1'000'000), 1'012'000u);  // starts from the real clock
  // The sleep overslept by 3 ms and the drawing took 5 ms: the next wait ends
  // when the program's clock says, sooner after the real moment.
  EXPECT_EQ(clock.Wait(12'000, 1'020'000), 1'024'000u);
  EXPECT_EQ(clock.At(1'030'000), 1'024'000u);  // a tone is stamped on the program's clock
  // Waits too short to sleep gather on it.
  EXPECT_EQ(clock.Wait(300, 1'024'100), 1'024'300u);
  EXPECT_EQ(clock.Wait(300, 1'024'200), 1'024'600u);
}

TEST(ProgramClockTest, StartsAgainAfterAKey) {
  for (const uint64_t longestLag :
       {ProgramClock::kWindowLongestLagUs, ProgramClock::kNoLongestLag}) {
    ProgramClock clock(longestLag);
    clock.Wait(12'000, 1'000'000);
    clock.Stop();  // the program waits for a key
    EXPECT_EQ(clock.At(9'000'000), 9'000'000u);
    EXPECT_EQ(clock.Wait(12'000, 9'001'000), 9'012'000u);  // counted from the tone
  }
}

// Behind the real clock: the window makes up a short lag and starts again
// after a long one; the page makes up any.
TEST(ProgramClockTest, MakesUpALagUpToItsLongest) {
  constexpr uint64_t kStart = 1'012'000;
  constexpr uint64_t kWindowLag = ProgramClock::kWindowLongestLagUs;
  const struct {
    uint64_t longestLag;
    uint64_t lag;
    uint64_t ends;  // the moment the next wait of 12 ms ends
  } cases[] = {
      {kWindowLag, kWindowLag, kStart + 12'000},
      {kWindowLag, kWindowLag + 1, kStart + kWindowLag + 1 + 12'000},
      {ProgramClock::kNoLongestLag, 95'000, kStart + 12'000},
      {ProgramClock::kNoLongestLag, 3'600'000'000, kStart + 12'000},
  };
  for (const auto& c : cases) {
    ProgramClock clock(c.longestLag);
    clock.Wait(12'000, 1'000'000);
    EXPECT_EQ(clock.Wait(12'000, kStart + c.lag), c.ends) << "lag " << c.lag;
  }
}

}  // namespace
}  // namespace zeno
