/*
 * Looks up a colour for each pixel and writes it into the caller's RgbImage. The screen's mode
 * picks the path: palette indices go through the screen's own palette, text cells through the
 * bitmap font and the fixed standard colours. A full render sizes the image first; a partial one
 * relies on the rest being right from an earlier call.
 */
#include "draw/render.h"

#include <cstddef>

#include "draw/fonts.h"

namespace zeno {

namespace {

// Corners are inclusive; `area` must lie within the screen and `out` already have full size, as
// neither is checked here.
void RenderGraphicsArea(const Screen& screen, const ScreenArea& area, RgbImage& out) {
  for (int y = area.top; y <= area.bottom; ++y) {
    const size_t row = static_cast<size_t>(y) * kScreenWidth;
    for (size_t i = row + area.left; i <= row + area.right; ++i)
      out.pixels[i] = screen.palette[screen.pixels[i] & 0x0F];
  }
}

void RenderGraphics(const Screen& screen, RgbImage& out) {
  out.width = kScreenWidth;
  out.height = kScreenHeight;
  out.pixels.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  RenderGraphicsArea(screen, kWholeScreen, out);
}

// Each cell is an 8x8 glyph: foreground where its bits are set, background
// elsewhere. Blinking is not shown.
void RenderText(const Screen& screen, RgbImage& out) {
  constexpr int kCell = 8;
  out.width = kTextColumns * kCell;
  out.height = kTextRows * kCell;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = screen.cells[static_cast<size_t>(row) * kTextColumns + column];
      const uint32_t fg = kStandardColours[cell.attr & 0x0F];
      // Attribute 0x9F gives foreground 15 and background 1: the mask drops the top bit.
      const uint32_t bg = kStandardColours[(cell.attr >> 4) & 0x07];
      const BitmapGlyph& glyph = kBitmapGlyphs[cell.ch];
      for (int y = 0; y < kCell; ++y) {
        // Row 1, column 2, y 3 starts at 11 * 640 + 16 = 7056.
        uint32_t* line =
            out.pixels.data() + static_cast<size_t>(row * kCell + y) * out.width + column * kCell;
        for (int x = 0; x < kCell; ++x) line[x] = (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

}  // namespace

void RenderScreen(const Screen& screen, RgbImage& out) {
  if (screen.mode == Screen::Mode::Graphics) {
    RenderGraphics(screen, out);
  } else {
    RenderText(screen, out);
  }
}

// Pixels outside `area` keep their old colours, so a palette change needs an area covering every
// pixel that uses it.
void RenderScreenArea(const Screen& screen, const ScreenArea& area, RgbImage& out) {
  // After a 640x400 text picture this is false, so the first graphics picture is rendered whole.
  const bool sameShape = out.width == kScreenWidth && out.height == kScreenHeight &&
                         out.pixels.size() == static_cast<size_t>(kScreenWidth) * kScreenHeight;
  if (screen.mode != Screen::Mode::Graphics || !sameShape) {
    RenderScreen(screen, out);
  } else if (!area.Empty()) {
    RenderGraphicsArea(screen, area, out);
  }
}

}  // namespace zeno
