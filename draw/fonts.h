// The built-in fonts: two stroked fonts (Hershey glyphs of ASCII 32..127) and
// the 8x8 bitmap font of the 256 code page 437 characters. The tables are
// generated at build time from the system's font packages.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "draw/graphics.h"

namespace zeno {

// One point of a glyph in font units (y grows downwards, base line at +9).
// A point with x == kPenUp lifts the pen before the next point.
struct StrokePoint {
  int8_t x;
  int8_t y;
};
constexpr int8_t kPenUp = -128;

struct StrokeGlyph {
  int8_t left;     // left bearing
  int8_t right;    // right bearing; the advance is right - left
  uint16_t first;  // index of the first point in the font's points
  uint16_t count;
};

struct StrokeFont {
  const StrokeGlyph* glyphs;  // ASCII 32..127
  int glyphCount;
  const StrokePoint* points;
  int pointCount;
};

constexpr int kFirstStrokeChar = 32;
constexpr int kStrokeGlyphCount = 96;

// Font units of the stroked fonts: capitals from -12 to +9, descenders to +16.
constexpr int kCapTop = -12;
constexpr int kBaseLine = 9;
constexpr int kDescenderBottom = 16;

extern const StrokeFont kSansSerifStrokes;
extern const StrokeFont kSmallStrokes;

// The small font's pixel face, drawn in place of its strokes where the
// capitals would be at most kPixelFaceCapHeight pixels from top to base line:
// kPixelFaceRows rows of '#' (ink) and '.', all of one width per glyph.
constexpr int kPixelFaceRows = 5;
constexpr int kPixelFaceCapHeight = kPixelFaceRows - 1;
struct PixelGlyph {
  char ch;
  std::array<std::string_view, kPixelFaceRows> rows;
};
// The glyph of a capital or digit; nullptr for a character the face lacks,
// which keeps its strokes.
const PixelGlyph* SmallPixelGlyph(char ch);

// Eight rows per character, the leftmost pixel in the top bit.
using BitmapGlyph = std::array<uint8_t, 8>;
extern const std::array<BitmapGlyph, 256> kBitmapGlyphs;

// True when the font tables were built into the program (checked at start-up).
bool FontsReady();
// One font's tables are present.
bool FontReady(TextFont font);

}  // namespace zeno
