// Names for the NoteTable indices, so that tunes read as notes: C4 is middle
// C, Cs4 is C sharp above it. Index 0 is the rest.
#pragma once

#include <cstdint>

namespace zeno {

// clang-format off
enum Pitch : uint8_t {
  Rest = 0,
  C2, Cs2, D2, Ds2, E2, F2, Fs2, G2, Gs2, A2, As2, B2,
  C3, Cs3, D3, Ds3, E3, F3, Fs3, G3, Gs3, A3, As3, B3,
  C4, Cs4, D4, Ds4, E4, F4, Fs4, G4, Gs4, A4, As4, B4,
  C5, Cs5, D5, Ds5, E5, F5, Fs5, G5, Gs5, A5, As5, B5,
  C6, Cs6, D6, Ds6, E6, F6, Fs6, G6, Gs6, A6, As6, B6,
  C7,
};
// clang-format on

static_assert(A2 == 10 && C4 == 25 && A4 == 34 && C7 == 61);

}  // namespace zeno
