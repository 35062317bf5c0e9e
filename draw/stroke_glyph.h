// One glyph of a stroked font at one size, laid out as whole pixels: the
// 1-pixel strokes between its points and, at small sizes, the dots drawn as
// single pixels. The layout is relative to the glyph's origin (its x = 0 axis
// and the capitals' top row), so a glyph drawn anywhere has the same pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/fonts.h"
#include "draw/raster.h"

namespace zeno {

struct Fraction {
  long long num;
  long long den;
};

inline long long Scaled(long long units, Fraction scale) {
  return RoundDiv(units * scale.num, scale.den);
}

// What a stroked glyph's pixels depend on besides the glyph itself.
struct StrokeFace {
  const StrokeFont* font;
  Fraction scaleX;      // font units to pixels across
  long long capHeight;  // pixels from the capitals' top row to the base line's
};

struct GlyphShape {
  struct Stroke {
    long long x1, y1, x2, y2;
  };
  struct Dot {
    long long x, y;
  };
  std::vector<Stroke> strokes;
  std::vector<Dot> dots;
  // The letter's centre in half pixels: where a stroke passes halfway between
  // two pixels it takes the one nearer to it.
  long long centreX2 = 0;
  long long centreY2 = 0;

  // The box of every pixel drawn, relative to the origin; empty when
  // left > right.
  struct Box {
    long long left, top, right, bottom;
  };
  Box Extent() const;
};

void ShapeGlyph(const StrokeFace& face, const StrokeGlyph& glyph, GlyphShape& shape);

// Draws the shape with its origin at (x, y), in copy mode.
void DrawGlyphShape(const Canvas& canvas, const GlyphShape& shape, long long x, long long y,
                    uint8_t colour);

}  // namespace zeno
