#include "core/random.h"

#include <gtest/gtest.h>

namespace zeno {
namespace {

// The generator is part of the game's rules: a fixed clock must give a fixed
// galaxy, so its first draws are pinned here.
TEST(Random, FirstDrawsFromKnownSeeds) {
  struct Draw {
    uint32_t seed, n;
    uint32_t value, stateAfter;
  };
  const Draw draws[] = {
      {300, 10, 4, 1778038237u},  // the clock 00:00:00.00 after the calibration's three seconds
      {0, 100, 0, 1},
      {1, 1u << 31, 67387907, 134775814},
      {4321, 5, 2, 2545703014u},
  };
  for (const Draw& d : draws) {
    SeedRandom(d.seed);
    EXPECT_EQ(RandomDraw(d.n), d.value) << d.seed;
    EXPECT_EQ(RandomState(), d.stateAfter) << d.seed;
  }
}

TEST(Random, DrawOfZeroGivesZeroAndStillSteps) {
  SeedRandom(7);
  EXPECT_EQ(RandomDraw(0), 0u);
  EXPECT_EQ(RandomState(), 943430692u);
}

TEST(Random, RollStaysInRangeAndReachesBothEnds) {
  SeedRandom(12345);
  int seen[11] = {};
  for (int i = 0; i < 5000; ++i) {
    int r = Roll(10);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 10);
    ++seen[r];
  }
  for (int v = 1; v <= 10; ++v) EXPECT_GT(seen[v], 350) << v;
}

}  // namespace
}  // namespace zeno
