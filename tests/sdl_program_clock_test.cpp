#include "host/sdl_program_clock.h"

#include <gtest/gtest.h>

namespace zeno {
namespace {

TEST(ProgramClockTest, WaitsAddUpExactlyWhateverTheSleepsTook) {
  ProgramClock clock;
  EXPECT_EQ(clock.Wait(12'000, 1'000'000), 1'012'000u);  // starts from the real clock
  // The sleep overslept by 3 ms and the drawing took 5 ms: the next wait ends
  // when the program's clock says, sooner after the real moment.
  EXPECT_EQ(clock.Wait(12'000, 1'020'000), 1'024'000u);
  EXPECT_EQ(clock.At(1'030'000), 1'024'000u);  // a tone is stamped on the program's clock
  // Waits too short to sleep gather on it.
  EXPECT_EQ(clock.Wait(300, 1'024'100), 1'024'300u);
  EXPECT_EQ(clock.Wait(300, 1'024'200), 1'024'600u);
}

TEST(ProgramClockTest, StartsAgainAfterAKeyOrWhenFarBehind) {
  ProgramClock clock;
  clock.Wait(12'000, 1'000'000);
  clock.Stop();  // the program waits for a key
  EXPECT_EQ(clock.At(9'000'000), 9'000'000u);
  EXPECT_EQ(clock.Wait(12'000, 9'001'000), 9'012'000u);  // counted from the tone
  // Behind by more than it may make up: from the real clock again.
  const uint64_t late = 9'012'000 + ProgramClock::kLongestLagUs + 1;
  EXPECT_EQ(clock.Wait(12'000, late), late + 12'000);
  // Behind by less: made up.
  EXPECT_EQ(clock.Wait(12'000, late + 12'000 + ProgramClock::kLongestLagUs), late + 24'000);
}

}  // namespace
}  // namespace zeno
