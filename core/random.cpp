/*
 * Steps one shared state once per draw, so an extra or missing draw changes the ones after it.
 */
#include "core/random.h"

namespace zeno {

namespace {
uint32_t state = 0;
}

void SeedRandom(uint32_t seed) {
  state = seed;
}

uint32_t RandomState() {
  return state;
}

uint32_t RandomDraw(uint32_t n) {
  state = state * 134775813u + 1u;
  // The high half of the product scales the state to the range: state 0x80000000 with n = 10 gives
  // 5.
  return static_cast<uint32_t>((static_cast<uint64_t>(state) * n) >> 32);
}

int Roll(int n) {
  return static_cast<int>(RandomDraw(static_cast<uint32_t>(n))) + 1;
}

}  // namespace zeno
