// The program's one random generator: a 32-bit linear congruential state.
// The program seeds it from the time of day (in hundredths of a second since
// midnight), so a fixed clock pins every draw.
#pragma once

#include <cstdint>

namespace zeno {

void SeedRandom(uint32_t seed);
uint32_t RandomState();
// A uniform integer 0..n-1 (0 for n = 0; the state steps either way).
uint32_t RandomDraw(uint32_t n);
// A uniform integer 1..n.
int Roll(int n);

}  // namespace zeno
