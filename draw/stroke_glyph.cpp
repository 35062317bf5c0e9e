#include "draw/stroke_glyph.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zeno {

namespace {

constexpr int kCapHeight = kBaseLine - kCapTop;

// Pixel offsets of font coordinates (-128..127) at one scale, each worked
// out once: a glyph uses a few dozen distinct coordinates, and the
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

}  // namespace

GlyphShape::Box GlyphShape::Extent() const {
  Box box = {0, 0, -1, -1};
  bool any = false;
  const auto add = [&](long long x, long long y) {
    box = any ? Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                    std::max(box.bottom, y)}
              : Box{x, y, x, y};
    any = true;
  };
  // A stroke's pixels lie within the box of its end points.
  for (const Stroke& s : strokes) {
    add(s.x1, s.y1);
    add(s.x2, s.y2);
  }
  for (const Dot& d : dots) add(d.x, d.y);
  return box;
}

void ShapeGlyph(const StrokeFace& face, const StrokeGlyph& glyph, GlyphShape& shape) {
  const Fraction rowScale = {face.capHeight, kCapHeight};
  // Rows count from the capitals' top in steps of the rounded capital height.
  const auto row = [&](int gy) {
    return rowOffsets.Get(gy, rowScale, [&](int g) { return Scaled(g - kCapTop, rowScale); });
  };
  // Columns count from the glyph's x = 0 axis, rounded alike on both sides,
  // so that A, M, O, V and W stay symmetric at small sizes.
  const auto column = [&](int gx) {
    return columnOffsets.Get(gx, face.scaleX, [&](int g) {
      return g < 0 ? -Scaled(-g, face.scaleX) : Scaled(g, face.scaleX);
    });
  };
  shape.strokes.clear();
  shape.dots.clear();
  shape.centreX2 = 0;
  shape.centreY2 = row(kCapTop) + row(kBaseLine);
  // A dot that would span less than two pixels is drawn as one pixel, a clear
  // row away from the rest of its glyph: the strokes of so small a diamond
  // would run into the stem of "!" and "?" or join the two dots of ":".
  const bool dotsAsPixels = Scaled(GlyphPart::kDotSize, rowScale) < 2;
  static std::vector<GlyphPart> parts;
  const StrokePoint* points = face.font->points + glyph.first;
  SplitGlyph(points, glyph.count, parts);
  for (GlyphPart& part : parts) {
    if (part.dot && dotsAsPixels) continue;
    part.topRow = row(part.minY);
    part.bottomRow = row(part.maxY);
    for (int i = part.begin + 1; i < part.end; ++i)
      shape.strokes.push_back(
          {column(points[i - 1].x), row(points[i - 1].y), column(points[i].x), row(points[i].y)});
  }
  if (!dotsAsPixels) return;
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
    shape.dots.push_back({column(dot.centreX), dotRow});
  }
}

// Strokes and dots beyond the range of int are left out: they lie thousands
// of screens away (and would otherwise wrap round onto the screen).
bool InIntRange(long long v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

void DrawGlyphShape(const Canvas& canvas, const GlyphShape& shape, long long x, long long y,
                    uint8_t colour) {
  for (const GlyphShape::Stroke& s : shape.strokes) {
    const long long x1 = x + s.x1, y1 = y + s.y1, x2 = x + s.x2, y2 = y + s.y2;
    if (!InIntRange(x1) || !InIntRange(y1) || !InIntRange(x2) || !InIntRange(y2)) continue;
    StrokeLine(canvas, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
               static_cast<int>(y2), colour, 2 * x + shape.centreX2, 2 * y + shape.centreY2);
  }
  for (const GlyphShape::Dot& d : shape.dots) {
    const long long dotX = x + d.x, dotY = y + d.y;
    if (!InIntRange(dotX) || !InIntRange(dotY)) continue;
    PlainBlock(canvas, static_cast<int>(dotX), static_cast<int>(dotY), static_cast<int>(dotX),
               static_cast<int>(dotY), colour);
  }
}

}  // namespace zeno
