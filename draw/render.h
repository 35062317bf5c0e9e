// Turns the screen into true-colour pixels. Both backends use it, so the
// window and the headless runner show exactly the same picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace zeno {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
};

// 640x480 for the graphics screen; 640x400 (8x8 cells) for the text screen.
void RenderScreen(const Screen& screen, RgbImage& out);

// Brings `out`, the graphics screen as it was rendered before, up to date
// where `area` changed; anything else (the text screen, a picture of another
// size) is rendered whole.
void RenderScreenArea(const Screen& screen, const ScreenArea& area, RgbImage& out);

}  // namespace zeno
