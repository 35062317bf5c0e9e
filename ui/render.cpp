/*
 * Turns a Screen into RGB pixels, looking up graphics pixels in the screen's own palette or
 * drawing text cells from glyphs in the standard colours, as its mode says. Both paths set the
 * image size before writing, so one RgbImage can serve across mode changes.
 */
#include "ui/render.h"

#include <cstddef>

#include "ui/fonts.h"

namespace zeno {

namespace {

void RenderGraphics(const Screen& screen, RgbImage& out) {
  out.width = kScreenWidth;
  out.height = kScreenHeight;
  out.pixels.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  // The bound is the source's size, so screen.pixels must not hold more entries than the buffer
  // sized above.
  for (size_t i = 0; i < screen.pixels.size(); ++i)
    out.pixels[i] = screen.palette[screen.pixels[i] & 0x0F];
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
      // The low four bits are the foreground and the next three the background: 0x1E gives colour
      // 14 on colour 1.
      const uint32_t fg = kStandardColours[cell.attr & 0x0F];
      const uint32_t bg = kStandardColours[(cell.attr >> 4) & 0x07];
      const BitmapGlyph& glyph = kBitmapGlyphs[cell.ch];
      for (int y = 0; y < kCell; ++y) {
        uint32_t* line =
            out.pixels.data() + static_cast<size_t>(row * kCell + y) * out.width + column * kCell;
        // The top bit is the leftmost pixel, so a glyph row of 0x81 lights x = 0 and x = 7.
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

}  // namespace zeno
