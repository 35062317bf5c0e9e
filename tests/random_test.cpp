#include "core/random.h"

#include <gtest/gtest.h>

namespace zeno {
namespace {

// The generator is part of the game's rules: a fixed clock must give a fixed
// galaxy, so its first draws are pinned here.
TEST(Random, FirstDrawsFromKnownSeeds) {
  SeedRandom(300);
  // s1 = 300 * 134775813 + 1 mod 2^32 = 1778038237; (s1 * 10) >> 32 = 4.
  EXPECT_EQ(RandomDraw(10), 4u);
  EXPECT_EQ(RandomState(), 1778038237u);
  SeedRandom(0);
  EXPECT_EQ(RandomDraw(100), 0u);  // s = 1
  EXPECT_EQ(RandomState(), 1u);
  EXPECT_EQ(RandomDraw(1u << 31), 134775814u >> 1);  // s = 134775814
}

TEST(Random, DrawOfZeroGivesZeroAndStillSteps) {
  SeedRandom(7);
  EXPECT_EQ(RandomDraw(0), 0u);
  EXPECT_EQ(RandomState(), 7u * 134775813u + 1u);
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
