#include "host/sdl/frame_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zeno {

namespace {

// A whole scale: every frame pixel becomes a square of this many pixels a side.
int WholeScale(const FramePlan& plan, const RgbImage& frame) {
  return plan.sharpScale == 0 && frame.width > 0 ? plan.rect.width / frame.width : 0;
}

// Where one column (or row) of the area samples the enlarged picture: the
// frame pixels of its two neighbours there and the weight of the second in
// 256ths. The sample of output pixel i is at (i + 1/2) x enlarged / output
// - 1/2, clamped to the picture, as a linear filter takes it.
struct Tap {
  int first = 0;
  int second = 0;
  uint32_t weight = 0;
};

Tap TapAt(int i, int output, int frameSize, int sharpScale) {
  const int enlarged = frameSize * sharpScale;
  double at = (i + 0.5) * enlarged / output - 0.5;
  at = std::clamp(at, 0.0, static_cast<double>(enlarged - 1));
  const int before = static_cast<int>(std::floor(at));
  const int after = std::min(before + 1, enlarged - 1);
  const auto weight = static_cast<uint32_t>(std::lround((at - before) * 256));
  return {before / sharpScale, after / sharpScale, weight};
}

uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
  if (weight == 0 || a == b) return a;
  const uint32_t keep = 256 - weight;
  const uint32_t redBlue = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
  const uint32_t green = (((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8) & 0x00FF00;
  return redBlue | green;
}

// The outputs in [0, output) whose samples take in any of the enlarged
// pixels of frame pixels [from, to], widened by one for safety.
std::pair<int, int> SampledBy(int from, int to, int output, int frameSize, int sharpScale) {
  const double ratio = static_cast<double>(output) / (frameSize * sharpScale);
  const int first = static_cast<int>(std::floor((from * sharpScale - 0.5) * ratio - 0.5)) - 1;
  const int last = static_cast<int>(std::ceil(((to + 1) * sharpScale + 0.5) * ratio - 0.5)) + 1;
  return {std::max(first, 0), std::min(last, output - 1)};
}

void ScaleWhole(const RgbImage& frame, const FramePlan& plan, const FrameRect& part,
                WindowPixels window, uint32_t topByte, int scale) {
  const FrameRect& area = plan.rect;
  // The frame columns the part shows, the first and last maybe only in part.
  const int firstColumn = (part.x - area.x) / scale;
  const int lastColumn = (part.x + part.width - 1 - area.x) / scale;
  const int skip = part.x - (area.x + firstColumn * scale);
  for (int y = part.y; y < part.y + part.height; ++y) {
    uint32_t* out = window.At(part.x, y);
    const bool firstOfItsRow = y == part.y || (y - area.y) % scale == 0;
    if (!firstOfItsRow) {  // the same as the row above
      std::memcpy(out, window.At(part.x, y - 1), sizeof(uint32_t) * part.width);
      continue;
    }
    const uint32_t* in =
        frame.pixels.data() + static_cast<size_t>((y - area.y) / scale) * frame.width + firstColumn;
    if (scale == 1) {
      for (int i = 0; i < part.width; ++i) out[i] = in[i] | topByte;
      continue;
    }
    // Each column's square starts `scale` pixels after the last; the first
    // one `skip` pixels before the part.
    for (int column = firstColumn, start = -skip; column <= lastColumn;
         ++column, ++in, start += scale) {
      const uint32_t pixel = *in | topByte;
      const int stop = std::min(start + scale, part.width);
      for (int i = std::max(start, 0); i < stop; ++i) out[i] = pixel;
    }
  }
}

void ScaleSmooth(const RgbImage& frame, const FramePlan& plan, const FrameRect& part,
                 WindowPixels window, uint32_t topByte) {
  const FrameRect& area = plan.rect;
  std::vector<Tap> columns(static_cast<size_t>(part.width));
  for (int i = 0; i < part.width; ++i)
    columns[i] = TapAt(part.x - area.x + i, area.width, frame.width, plan.sharpScale);
  for (int y = part.y; y < part.y + part.height; ++y) {
    const Tap row = TapAt(y - area.y, area.height, frame.height, plan.sharpScale);
    const uint32_t* above = frame.pixels.data() + static_cast<size_t>(row.first) * frame.width;
    const uint32_t* below = frame.pixels.data() + static_cast<size_t>(row.second) * frame.width;
    uint32_t* out = window.At(part.x, y);
    for (int i = 0; i < part.width; ++i) {
      const Tap& c = columns[i];
      const uint32_t top = Mix(above[c.first], above[c.second], c.weight);
      const uint32_t bottom = Mix(below[c.first], below[c.second], c.weight);
      out[i] = Mix(top, bottom, row.weight) | topByte;
    }
  }
}

}  // namespace

FrameRect WindowPartOf(const FramePlan& plan, const RgbImage& frame, const ScreenArea& area) {
  const ScreenArea clipped = {std::max(area.left, 0), std::max(area.top, 0),
                              std::min(area.right, frame.width - 1),
                              std::min(area.bottom, frame.height - 1)};
  const FrameRect& rect = plan.rect;
  if (clipped.Empty() || rect.width <= 0 || rect.height <= 0) return FrameRect{};
  if (const int scale = WholeScale(plan, frame); scale > 0) {
    return {rect.x + clipped.left * scale, rect.y + clipped.top * scale,
            (clipped.right - clipped.left + 1) * scale, (clipped.bottom - clipped.top + 1) * scale};
  }
  const auto [left, right] =
      SampledBy(clipped.left, clipped.right, rect.width, frame.width, plan.sharpScale);
  const auto [top, bottom] =
      SampledBy(clipped.top, clipped.bottom, rect.height, frame.height, plan.sharpScale);
  if (left > right || top > bottom) return FrameRect{};
  return {rect.x + left, rect.y + top, right - left + 1, bottom - top + 1};
}

void ScaleFramePart(const RgbImage& frame, const FramePlan& plan, const FrameRect& part,
                    WindowPixels window, uint32_t topByte) {
  if (part.width <= 0 || part.height <= 0 || frame.width <= 0 || frame.height <= 0) return;
  if (const int scale = WholeScale(plan, frame); scale > 0) {
    ScaleWhole(frame, plan, part, window, topByte, scale);
  } else {
    ScaleSmooth(frame, plan, part, window, topByte);
  }
}

}  // namespace zeno
