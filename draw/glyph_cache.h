// Glyphs rendered once per face and kept as pixel masks. The game draws the
// same few texts in a few sizes over and over, and a glyph's pixels depend
// only on its face and size, never on where it is drawn: drawing a kept glyph
// is a few word writes per row instead of its strokes.
#pragma once

#include <cstdint>

#include "draw/pixel_mask.h"
#include "draw/raster.h"

namespace zeno {

// Everything a glyph's pixels depend on besides the character: which font
// or face, and up to three numbers of its size.
struct GlyphFace {
  int kind;
  long long size1, size2, size3;
  bool operator==(const GlyphFace&) const = default;
};

// A glyph is kept when its pixels all lie within this many pixels of its origin.
constexpr int kGlyphReach = 63;

// The colour glyphs are rendered in: anything but 0, which is blank.
constexpr uint8_t kGlyphInk = 1;

struct GlyphSlot {
  bool known = false;  // rendered once already
  bool kept = false;   // small enough to keep
  PixelMask mask;
};

// The slot of a character of a face. A reference stays valid until the next call.
GlyphSlot& GlyphSlotOf(const GlyphFace& face, uint8_t ch);
// A clear square canvas of 2 * kGlyphReach + 1 pixels, its origin in the middle.
Canvas ClearGlyphScratch();
void KeepGlyph(GlyphSlot& slot, PixelMask mask);

// Positions this far off the screen keep the arithmetic of drawing the glyph
// directly, which works in int; kept glyphs are only drawn nearer than that.
constexpr long long kNearScreen = 1 << 24;

// Draws character `ch` of `face` with its origin at (x, y). draw(canvas, x, y,
// colour, withinReach) draws the glyph itself; with withinReach it draws
// nothing and returns false where the glyph reaches further than kGlyphReach
// from its origin. A glyph that does not is drawn once on a clear scratch
// canvas and kept; any other is drawn by `draw` each time.
template <typename Draw>
void DrawGlyph(const GlyphFace& face, uint8_t ch, const Canvas& canvas, long long x, long long y,
               uint8_t colour, Draw draw) {
  if (x > -kNearScreen && x < kNearScreen && y > -kNearScreen && y < kNearScreen) {
    GlyphSlot& slot = GlyphSlotOf(face, ch);
    if (!slot.known) {
      slot.known = true;
      const Canvas scratch = ClearGlyphScratch();
      if (draw(scratch, kGlyphReach, kGlyphReach, kGlyphInk, true))
        KeepGlyph(slot, PixelMask::Of(scratch, kGlyphReach, kGlyphReach));
    }
    if (slot.kept) {
      slot.mask.Draw(canvas, x, y, colour);
      return;
    }
  }
  draw(canvas, x, y, colour, false);
}

}  // namespace zeno
