// Pixel primitives shared by the drawing operations and the text drawing.
// They clip to their canvas and always write in copy mode; drawing on the
// screen marks it changed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zeno {

// Rows of palette indices to draw on: the screen, or a scratch picture (the
// text drawing renders each glyph once into one and keeps the result).
// Pixels outside it are left out.
struct Canvas {
  uint8_t* pixels;
  int width;
  int height;
  uint8_t* Row(int y) const { return pixels + static_cast<size_t>(y) * width; }
};

// The screen as a canvas. Whoever draws on it marks what it changes
// (Screen::MarkChanged), so that the host shows that part.
Canvas ScreenCanvas();

// A 1-pixel line between two inclusive end points.
void PlainLine(int x1, int y1, int x2, int y2, uint8_t colour);
// A 1-pixel stroke of a letter: where the line passes exactly halfway between
// two pixels it takes the one nearer the letter's centre (given in half pixels),
// which keeps round letters round and mirror-symmetric at small sizes. Moving
// the ends and the centre by whole pixels moves the pixels alike.
void StrokeLine(const Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour,
                long long centreX2, long long centreY2);
// A solid block, corners inclusive, in any order.
void PlainBlock(int x1, int y1, int x2, int y2, uint8_t colour);
void PlainBlock(const Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour);

// The text style as the program starts; ResetDrawingState calls it.
void ResetTextStyle();

// floor(p / q + 1/2) for q > 0: how the drawing code rounds to whole pixels.
constexpr long long RoundDiv(long long p, long long q) {
  const long long n = 2 * p + q;
  const long long d = 2 * q;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

}  // namespace zeno
