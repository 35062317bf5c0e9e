// The window's pixels made from the frame without a graphics card: the
// picture enlarged into the area its plan gives it, at a whole scale by
// repeating pixels; between whole scales by repeating pixels up to the next
// whole scale and smoothing down from there with a linear filter, as the
// graphics card does on the other path. Any part of the window can be made
// alone, so a change to a few pixels of the frame costs a few of the window.
#pragma once

#include <cstddef>
#include <cstdint>

#include "draw/render.h"
#include "host/sdl/frame_fit.h"
#include "platform/screen.h"

namespace zeno {

// 32-bit pixels 0xRRGGBB (the top byte as given) with `pitch` pixels from one
// row to the next; `pixels` holds the window's point (x, y).
struct WindowPixels {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  int x = 0;
  int y = 0;
  uint32_t* At(int windowX, int windowY) const {
    return pixels + static_cast<ptrdiff_t>(windowY - y) * pitch + (windowX - x);
  }
};

// The part of the window that shows `area` of `frame` (in the frame's
// pixels) as `plan` places it; empty (zero size) for an empty area.
FrameRect WindowPartOf(const FramePlan& plan, const RgbImage& frame, const ScreenArea& area);

// Writes the pixels of `part` (a part of plan.rect) from `frame`, each with
// `topByte` in its top 8 bits.
void ScaleFramePart(const RgbImage& frame, const FramePlan& plan, const FrameRect& part,
                    WindowPixels window, uint32_t topByte);

}  // namespace zeno
