// Pixel primitives shared by the drawing operations and the text drawing.
// They clip to the screen, always write in copy mode and mark it changed.
#pragma once

#include <cstdint>

namespace zeno {

// A 1-pixel line between two inclusive end points.
void PlainLine(int x1, int y1, int x2, int y2, uint8_t colour);
// A 1-pixel stroke of a letter: where the line passes exactly halfway between
// two pixels it takes the one nearer the letter's centre (given in half pixels),
// which keeps round letters round and mirror-symmetric at small sizes.
void StrokeLine(int x1, int y1, int x2, int y2, uint8_t colour, long long centreX2,
                long long centreY2);
// A solid block, corners inclusive, in any order.
void PlainBlock(int x1, int y1, int x2, int y2, uint8_t colour);

// The text style as the program starts; ResetDrawingState calls it.
void ResetTextStyle();

// floor(p / q + 1/2) for q > 0: how the drawing code rounds to whole pixels.
constexpr long long RoundDiv(long long p, long long q) {
  const long long n = 2 * p + q;
  const long long d = 2 * q;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

}  // namespace zeno
