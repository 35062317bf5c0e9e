// Text on the graphics screen: the 8x8 bitmap font and the two stroked fonts.
// Stroked text is drawn with 1-pixel lines in copy mode between end points
// rounded to whole pixels. The capitals are centred on the text's y, as their
// stated heights are the capitals'; descenders hang below. Rows are placed
// from the capitals' top and the rounded capital height, so every capital has
// the same height and letters with three bars (E, B) keep them evenly spaced
// even at 6 pixels. Where the small font's capitals would be only a few
// pixels tall, its pixel face takes over. Every glyph is drawn from the glyph
// cache, rendered there the first time by the same code.
#include <algorithm>
#include <array>

#include "draw/fonts.h"
#include "draw/glyph_cache.h"
#include "draw/graphics.h"
#include "draw/raster.h"
#include "draw/stroke_glyph.h"
#include "platform/printable.h"
#include "platform/screen.h"

namespace zeno {

namespace {

constexpr std::array<Fraction, 10> kStepScale = {
    {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}}};
// Font units to pixels at natural size: sans-serif capitals 21 px, small 6 px.
constexpr Fraction kSansNatural = {1, 1};
constexpr Fraction kSmallNatural = {2, 7};
// The sans-serif face is drawn a little narrower than its strokes come, so the
// game's name fits the title box and spans the set-up screen without leaving it.
constexpr Fraction kSansNaturalWidth = {17, 20};
constexpr int kCapHeight = kBaseLine - kCapTop;

struct TextStyle {
  TextFont font = TextFont::Bitmap;
  int step = 1;  // 1..10
  bool useRatio = false;
  Fraction width = {1, 1};
  Fraction height = {1, 1};
  HJustify justify = HJustify::Left;
};
TextStyle style;

Fraction Times(Fraction a, Fraction b) {
  return {a.num * b.num, a.den * b.den};
}

int BitmapSize() {
  return style.useRatio ? 1 : style.step;
}

struct StrokeScale {
  const StrokeFont& font;
  Fraction x;
  Fraction y;
};

StrokeScale CurrentStrokeScale() {
  const bool sans = style.font == TextFont::SansSerif;
  const Fraction natural = sans ? kSansNatural : kSmallNatural;
  const Fraction naturalWidth = sans ? kSansNaturalWidth : kSmallNatural;
  const Fraction fx = style.useRatio ? style.width : kStepScale[style.step - 1];
  const Fraction fy = style.useRatio ? style.height : kStepScale[style.step - 1];
  return {sans ? kSansSerifStrokes : kSmallStrokes, Times(naturalWidth, fx), Times(natural, fy)};
}

const StrokeGlyph& GlyphOf(const StrokeFont& font, char ch) {
  // Only printable characters are drawn; any other byte shows as "?".
  const int index = static_cast<uint8_t>(PrintableChar(ch)) - kFirstStrokeChar;
  return font.glyphs[(index >= 0 && index < font.glyphCount) ? index : 0];
}

long long AdvanceUnits(const StrokeFont& font, std::string_view text) {
  long long units = 0;
  for (char ch : text) {
    const StrokeGlyph& glyph = GlyphOf(font, ch);
    units += glyph.right - glyph.left;
  }
  return units;
}

// A glyph of the pixel face with its top left at (left, top).
void DrawPixelGlyph(const Canvas& canvas, const PixelGlyph& glyph, long long left, long long top,
                    uint8_t colour) {
  for (int r = 0; r < kPixelFaceRows; ++r)
    for (size_t c = 0; c < glyph.rows[r].size(); ++c)
      if (glyph.rows[r][c] == '#') {
        const long long px = left + static_cast<long long>(c), py = top + r;
        if (px < 0 || px >= canvas.width || py < 0 || py >= canvas.height) continue;
        PlainBlock(canvas, static_cast<int>(px), static_cast<int>(py), static_cast<int>(px),
                   static_cast<int>(py), colour);
      }
}

// The rows of a text: the capitals' top and the capital height in pixels
// (from the top row to the base line's row). The capitals are centred on y;
// an odd pixel left over goes below, where the descenders hang anyway.
struct TextRows {
  long long top;
  long long capHeight;
};

TextRows RowsCentredOn(int y, Fraction scaleY) {
  const long long capHeight = Scaled(kCapHeight, scaleY);
  return {y - capHeight / 2, capHeight};
}

// The pixel face is a face of its own: its glyphs have one size.
constexpr int kPixelFaceKind = 3;

void DrawStrokeText(long long x, int y, std::string_view text, uint8_t colour) {
  const StrokeScale scale = CurrentStrokeScale();
  const TextRows rows = RowsCentredOn(y, scale.y);
  const StrokeFace face = {&scale.font, scale.x, rows.capHeight};
  const GlyphFace kept = {static_cast<int>(style.font), scale.x.num, scale.x.den, rows.capHeight};
  const bool pixelFace = style.font == TextFont::Small && rows.capHeight <= kPixelFaceCapHeight;
  const Canvas screen = ScreenCanvas();
  static GlyphShape shape;
  long long units = 0;
  for (char raw : text) {
    const char ch = PrintableChar(raw);  // any other byte shows as "?"
    const StrokeGlyph& glyph = GlyphOf(scale.font, ch);
    const long long cellLeft = x + Scaled(units, scale.x);
    units += glyph.right - glyph.left;
    const uint8_t code = static_cast<uint8_t>(ch);
    if (const PixelGlyph* pixels = pixelFace ? SmallPixelGlyph(ch) : nullptr) {
      // Centred in the cell the strokes would take.
      const long long cellWidth = x + Scaled(units, scale.x) - cellLeft;
      const long long width = static_cast<long long>(pixels->rows[0].size());
      const long long left = cellLeft + (cellWidth - width) / 2;
      const long long top = static_cast<long long>(y) - kPixelFaceRows / 2;
      DrawGlyph({kPixelFaceKind, 0, 0, 0}, code, screen, left, top, colour,
                [&](const Canvas& canvas, long long gx, long long gy, uint8_t ink, bool) {
                  DrawPixelGlyph(canvas, *pixels, gx, gy, ink);
                  return true;
                });
      continue;
    }
    const long long axis = cellLeft + Scaled(-glyph.left, scale.x);
    DrawGlyph(
        kept, code, screen, axis, rows.top, colour,
        [&](const Canvas& canvas, long long gx, long long gy, uint8_t ink, bool withinReach) {
          ShapeGlyph(face, glyph, shape);
          const GlyphShape::Box box = shape.Extent();
          if (withinReach && std::max({-box.left, -box.top, box.right, box.bottom}) > kGlyphReach)
            return false;
          DrawGlyphShape(canvas, shape, gx, gy, ink);
          return true;
        });
  }
}

// One 8x8 bitmap glyph of `size`-pixel squares with its top left at (left, top).
void DrawBitmapGlyph(const Canvas& canvas, const BitmapGlyph& glyph, int size, long long left,
                     long long top, uint8_t colour) {
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (!(glyph[r] & (0x80 >> c))) continue;
      const long long px = left + c * size;
      const long long py = top + r * size;
      // A square off the canvas draws nothing (and may lie beyond int).
      if (px >= canvas.width || py >= canvas.height || px + size <= 0 || py + size <= 0) continue;
      PlainBlock(canvas, static_cast<int>(px), static_cast<int>(py),
                 static_cast<int>(px + size - 1), static_cast<int>(py + size - 1), colour);
    }
  }
}

// Only the set bits are drawn; the background shows through. Bytes that are
// not printable show as "?", like in the stroked fonts.
void DrawBitmapText(long long x, int y, std::string_view text, uint8_t colour) {
  const int size = BitmapSize();
  const long long top = static_cast<long long>(y) - 4 * size;
  const Canvas screen = ScreenCanvas();
  const bool small = 8 * size - 1 <= kGlyphReach;
  long long left = x;
  for (char ch : text) {
    const uint8_t code = static_cast<uint8_t>(PrintableChar(ch));
    const BitmapGlyph& glyph = kBitmapGlyphs[code];
    DrawGlyph({static_cast<int>(TextFont::Bitmap), size, 0, 0}, code, screen, left, top, colour,
              [&](const Canvas& canvas, long long gx, long long gy, uint8_t ink, bool withinReach) {
                if (withinReach && !small) return false;
                DrawBitmapGlyph(canvas, glyph, size, gx, gy, ink);
                return true;
              });
    left += 8 * size;
  }
}

}  // namespace

bool FontReady(TextFont font) {
  switch (font) {
    case TextFont::SansSerif:
      return kSansSerifStrokes.glyphCount == kStrokeGlyphCount && kSansSerifStrokes.pointCount > 0;
    case TextFont::Small:
      return kSmallStrokes.glyphCount == kStrokeGlyphCount && kSmallStrokes.pointCount > 0;
    case TextFont::Bitmap:
      return std::any_of(kBitmapGlyphs.begin(), kBitmapGlyphs.end(),
                         [](const BitmapGlyph& glyph) { return glyph != BitmapGlyph{}; });
  }
  return false;
}

bool FontsReady() {
  return FontReady(TextFont::SansSerif) && FontReady(TextFont::Small) &&
         FontReady(TextFont::Bitmap);
}

void ResetTextStyle() {
  style = TextStyle{};
}

// Step 0 means a ratio follows; until it does the text is at natural size.
void SetTextStyle(TextFont font, int step) {
  style.font = font;
  style.useRatio = step <= 0;
  style.step = std::clamp(step, 1, 10);
  style.width = {1, 1};
  style.height = {1, 1};
}

void SetTextRatio(int widthNum, int widthDen, int heightNum, int heightDen) {
  // A zero or negative divisor, or a negative factor, has no size: keep the one we have.
  if (widthDen <= 0 || heightDen <= 0 || widthNum < 0 || heightNum < 0) return;
  style.useRatio = true;
  style.width = {widthNum, widthDen};
  style.height = {heightNum, heightDen};
}

void SetTextJustify(HJustify horizontal, VJustify /*vertical: always centred*/) {
  style.justify = horizontal;
}

int TextWidth(std::string_view text) {
  if (style.font == TextFont::Bitmap)
    return static_cast<int>(8LL * BitmapSize() * static_cast<long long>(text.size()));
  const StrokeScale scale = CurrentStrokeScale();
  return static_cast<int>(Scaled(AdvanceUnits(scale.font, text), scale.x));
}

void DrawText(int x, int y, std::string_view text) {
  // In long long: a centred text may start left of the smallest int.
  const long long width = TextWidth(text);
  const long long left = style.justify == HJustify::Centre ? x - width / 2 : x;
  // Every part of a glyph (descenders, brackets, bearings) lies within the
  // text's height of its line, whose middle is y.
  const long long height = style.font == TextFont::Bitmap
                               ? 8LL * BitmapSize()
                               : Scaled(kCapHeight, CurrentStrokeScale().y);
  TheScreen().MarkChanged(left, y, left + width, y, height + 2);
  if (style.font == TextFont::Bitmap) {
    DrawBitmapText(left, y, text, GetColor());
  } else {
    DrawStrokeText(left, y, text, GetColor());
  }
}

}  // namespace zeno
