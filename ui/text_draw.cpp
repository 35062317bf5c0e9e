// Text on the graphics screen: the 8x8 bitmap font and the two stroked fonts.
// Stroked text is drawn with 1-pixel lines in copy mode between end points
// rounded to whole pixels. Rows are placed from the capitals' top and the
// rounded capital height, so every capital has the same height and letters
// with three bars (E, B) keep them evenly spaced even at 6 pixels.
#include <algorithm>
#include <array>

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
// Text is centred vertically on the box from the capitals' top to the descenders.
constexpr int kBoxCentre = (kCapTop + kDescenderBottom) / 2;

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

void DrawStrokeText(int x, int y, std::string_view text, uint8_t colour) {
  const StrokeScale scale = CurrentStrokeScale();
  // The capitals' top above the centre line, rounded towards it: a text never
  // reaches above the box it is centred in (the sector panel's title would
  // otherwise touch the banner frame, which redrawing the banner keeps).
  const long long top = (kCapTop - kBoxCentre) * scale.y.num / scale.y.den;
  const Fraction rowScale = {Scaled(kCapHeight, scale.y), kCapHeight};
  // Rows count from the capitals' top in steps of the rounded capital height.
  const auto row = [&](int gy) {
    return y + top +
           rowOffsets.Get(gy, rowScale, [&](int g) { return Scaled(g - kCapTop, rowScale); });
  };
  // Columns count from the glyph's x = 0 axis, rounded alike on both sides,
  // so that A, M, O, V and W stay symmetric at small sizes.
  const auto columnOffset = [&](int gx) {
    return columnOffsets.Get(
        gx, scale.x, [&](int g) { return g < 0 ? -Scaled(-g, scale.x) : Scaled(g, scale.x); });
  };
  const long long centreY2 = row(kCapTop) + row(kBaseLine);
  long long units = 0;
  for (char ch : text) {
    const StrokeGlyph& glyph = GlyphOf(scale.font, ch);
    const long long axis = x + Scaled(units, scale.x) + Scaled(-glyph.left, scale.x);
    const StrokePoint* points = scale.font.points + glyph.first;
    bool penDown = false;
    long long lastX = 0, lastY = 0;
    for (int i = 0; i < glyph.count; ++i) {
      if (points[i].x == kPenUp) {
        penDown = false;
        continue;
      }
      const long long px = axis + columnOffset(points[i].x);
      // Brackets and parentheses reach above the capitals; keeping them to the
      // capitals' top keeps every text inside its box (the message strip).
      const long long py = row(std::max<int>(points[i].y, kCapTop));
      if (penDown)
        StrokeLine(static_cast<int>(lastX), static_cast<int>(lastY), static_cast<int>(px),
                   static_cast<int>(py), colour, 2 * axis, centreY2);
      lastX = px;
      lastY = py;
      penDown = true;
    }
    units += glyph.right - glyph.left;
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
  TheScreen().dirty = true;
  const int left = style.justify == HJustify::Centre ? x - TextWidth(text) / 2 : x;
  if (style.font == TextFont::Bitmap) {
    DrawBitmapText(left, y, text, GetColor());
  } else {
    DrawStrokeText(left, y, text, GetColor());
  }
}

}  // namespace zeno
