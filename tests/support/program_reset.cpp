// Every test starts from the program as it is before start-up, whatever the
// test before it left behind: see ResetProgramState.
#include <gtest/gtest.h>

#include "game/program_state.h"

namespace zeno::testing {

namespace {

class ProgramReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetProgramState(); }
};

[[maybe_unused]] const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramReset);
  return true;
}();

}  // namespace

}  // namespace zeno::testing
