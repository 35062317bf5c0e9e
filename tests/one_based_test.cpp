#include "core/one_based.h"

#include <gtest/gtest.h>

namespace zeno {
namespace {

TEST(OneBased, CountsFromOne) {
  OneBased<int, 3> table;
  table[1] = 10;
  table[3] = 30;
  EXPECT_EQ(table.items[0], 10);
  EXPECT_EQ(table.items[2], 30);
}

// In every build, release included: a clear message and an end, never a
// read or write beside the table.
TEST(OneBasedDeathTest, AnIndexOutsideTheTableStopsTheProgram) {
  OneBased<int, 3> table;
  const OneBased<int, 3>& constant = table;
  EXPECT_DEATH(table[4] = 1, "table index 4 outside 1\\.\\.3");
  EXPECT_DEATH((void)constant[0], "table index 0 outside 1\\.\\.3");
  EXPECT_DEATH((void)table[-1], "table index -1 outside 1\\.\\.3");
}

}  // namespace
}  // namespace zeno
