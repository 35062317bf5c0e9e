// Text on the graphics screen: the 8x8 bitmap font and the two stroked fonts.
// Stroked text is drawn with 1-pixel lines in copy mode between end points
// rounded to whole pixels. The capitals are centred on the text's y, as their
// stated heights are the capitals'; descenders hang below. Rows are placed
// from the capitals' top and the rounded capital height, so every capital has
// the same height and letters with three bars (E, B) keep them evenly spaced
// even at 6 pixels. Where the small font's capitals would be only a few
// pixels tall, its pixel face takes over.
#include <algorithm>
#include <array>
#include <vector>

#include "core/printable.h"
#include "platform/screen.h"
#include "ui/fonts.h"
#include "ui/graphics.h"
#include "ui/raster.h"

namespace zeno {

namespace {

struct Fraction {
  long long num;
  long long den;
};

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

long long Scaled(long long units, Fraction scale) {
  return RoundDiv(units * scale.num, scale.den);
}

// Pixel offsets of font coordinates (-128..127) at one scale, each worked
// out once: a line of text uses a few dozen distinct coordinates, and the
// divisions would otherwise cost more than drawing the strokes.
class OffsetTable {
 public:
  template <typename Compute>
  long long Get(int unit, Fraction scale, Compute compute) {
    if (scale.num != scale_.num || scale.den != scale_.den) {
      known_.fill(false);
      scale_ = scale;
    }
    const size_t i = static_cast<size_t>(unit + 128);
    if (!known_[i]) {
      value_[i] = compute(unit);
      known_[i] = true;
    }
    return value_[i];
  }

 private:
  Fraction scale_ = {0, 0};
  std::array<bool, 256> known_{};
  std::array<long long, 256> value_{};
};
OffsetTable columnOffsets;
OffsetTable rowOffsets;

// A glyph of the pixel face, its rows centred on y like the capitals they
// stand for.
void DrawPixelGlyph(const PixelGlyph& glyph, long long left, int y, uint8_t colour) {
  const int top = y - kPixelFaceRows / 2;
  for (int r = 0; r < kPixelFaceRows; ++r)
    for (size_t c = 0; c < glyph.rows[r].size(); ++c)
      if (glyph.rows[r][c] == '#') {
        const int px = static_cast<int>(left + static_cast<long long>(c));
        PlainBlock(px, top + r, px, top + r, colour);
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

// One pen-down run of a glyph's points, [begin, end), with its extent in font
// units. A dot is a tiny closed run: the diamonds, two units across, of the
// full stop, the colon and the dots over "!", "?", "i" and "j".
struct GlyphPart {
  static constexpr int kDotSize = 2;
  int begin, end;
  int minY, maxY, centreX, centreY;
  bool dot;
  long long topRow, bottomRow;  // where it was drawn
};

// The runs of a glyph that draw something (two points or more).
void SplitGlyph(const StrokePoint* points, int count, std::vector<GlyphPart>& parts) {
  parts.clear();
  for (int i = 0; i < count;) {
    const int begin = i;
    int minX = 127, maxX = -127, minY = 127, maxY = -127;
    for (; i < count && points[i].x != kPenUp; ++i) {
      minX = std::min<int>(minX, points[i].x);
      maxX = std::max<int>(maxX, points[i].x);
      minY = std::min<int>(minY, points[i].y);
      maxY = std::max<int>(maxY, points[i].y);
    }
    if (i - begin >= 2) {
      const bool closed = points[begin].x == points[i - 1].x && points[begin].y == points[i - 1].y;
      const bool tiny = maxX - minX <= GlyphPart::kDotSize && maxY - minY <= GlyphPart::kDotSize;
      parts.push_back({begin, i, minY, maxY, static_cast<int>(RoundDiv(minX + maxX, 2)),
                       static_cast<int>(RoundDiv(minY + maxY, 2)), closed && tiny, 0, 0});
    }
    ++i;  // past the pen-up
  }
}

void DrawStrokeText(int x, int y, std::string_view text, uint8_t colour) {
  const StrokeScale scale = CurrentStrokeScale();
  const TextRows rows = RowsCentredOn(y, scale.y);
  const Fraction rowScale = {rows.capHeight, kCapHeight};
  // Rows count from the capitals' top in steps of the rounded capital height.
  const auto row = [&](int gy) {
    return rows.top +
           rowOffsets.Get(gy, rowScale, [&](int g) { return Scaled(g - kCapTop, rowScale); });
  };
  // Columns count from the glyph's x = 0 axis, rounded alike on both sides,
  // so that A, M, O, V and W stay symmetric at small sizes.
  const auto columnOffset = [&](int gx) {
    return columnOffsets.Get(
        gx, scale.x, [&](int g) { return g < 0 ? -Scaled(-g, scale.x) : Scaled(g, scale.x); });
  };
  const long long centreY2 = row(kCapTop) + row(kBaseLine);
  // A dot that would span less than two pixels is drawn as one pixel, a clear
  // row away from the rest of its glyph: the strokes of so small a diamond
  // would run into the stem of "!" and "?" or join the two dots of ":".
  const bool dotsAsPixels = Scaled(GlyphPart::kDotSize, rowScale) < 2;
  const bool pixelFace = style.font == TextFont::Small && rows.capHeight <= kPixelFaceCapHeight;
  static std::vector<GlyphPart> parts;
  long long units = 0;
  for (char ch : text) {
    const StrokeGlyph& glyph = GlyphOf(scale.font, ch);
    const long long cellLeft = x + Scaled(units, scale.x);
    units += glyph.right - glyph.left;
    if (const PixelGlyph* pixels = pixelFace ? SmallPixelGlyph(ch) : nullptr) {
      // Centred in the cell the strokes would take.
      const long long cellWidth = x + Scaled(units, scale.x) - cellLeft;
      const long long width = static_cast<long long>(pixels->rows[0].size());
      DrawPixelGlyph(*pixels, cellLeft + (cellWidth - width) / 2, y, colour);
      continue;
    }
    const long long axis = cellLeft + Scaled(-glyph.left, scale.x);
    const StrokePoint* points = scale.font.points + glyph.first;
    SplitGlyph(points, glyph.count, parts);
    for (GlyphPart& part : parts) {
      if (part.dot && dotsAsPixels) continue;
      part.topRow = row(part.minY);
      part.bottomRow = row(part.maxY);
      for (int i = part.begin + 1; i < part.end; ++i)
        StrokeLine(static_cast<int>(axis + columnOffset(points[i - 1].x)),
                   static_cast<int>(row(points[i - 1].y)),
                   static_cast<int>(axis + columnOffset(points[i].x)),
                   static_cast<int>(row(points[i].y)), colour, 2 * axis, centreY2);
    }
    if (!dotsAsPixels) continue;
    // The dots in the font's order, which lists the upper dot of ":" first:
    // each keeps a clear row below what lies wholly above it, and above what
    // lies wholly below it.
    for (size_t d = 0; d < parts.size(); ++d) {
      GlyphPart& dot = parts[d];
      if (!dot.dot) continue;
      long long dotRow = row(dot.centreY);
      for (size_t q = 0; q < parts.size(); ++q) {
        const GlyphPart& other = parts[q];
        if (q == d || (other.dot && q > d)) continue;  // not placed yet
        if (other.maxY < dot.minY) dotRow = std::max(dotRow, other.bottomRow + 2);
        if (other.minY > dot.maxY) dotRow = std::min(dotRow, other.topRow - 2);
      }
      dot.topRow = dot.bottomRow = dotRow;
      const int dotX = static_cast<int>(axis + columnOffset(dot.centreX));
      PlainBlock(dotX, static_cast<int>(dotRow), dotX, static_cast<int>(dotRow), colour);
    }
  }
}

// Only the set bits are drawn; the background shows through. Bytes that are
// not printable show as "?", like in the stroked fonts.
void DrawBitmapText(int x, int y, std::string_view text, uint8_t colour) {
  const int size = BitmapSize();
  const int top = y - 4 * size;
  int left = x;
  for (char ch : text) {
    const BitmapGlyph& glyph = kBitmapGlyphs[static_cast<uint8_t>(PrintableChar(ch))];
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        if (!(glyph[r] & (0x80 >> c))) continue;
        const int px = left + c * size;
        const int py = top + r * size;
        PlainBlock(px, py, px + size - 1, py + size - 1, colour);
      }
    }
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

// The glyphs' blocks and strokes mark what they draw.
void DrawText(int x, int y, std::string_view text) {
  const int left = style.justify == HJustify::Centre ? x - TextWidth(text) / 2 : x;
  if (style.font == TextFont::Bitmap) {
    DrawBitmapText(left, y, text, GetColor());
  } else {
    DrawStrokeText(left, y, text, GetColor());
  }
}

}  // namespace zeno
