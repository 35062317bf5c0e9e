// The pixels a small picture of one colour covers, kept to be drawn again at
// any place: a glyph rendered once. Drawing it sets only those pixels, word
// by word, so the background shows through as it would between strokes.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/raster.h"

namespace zeno {

class PixelMask {
 public:
  // The pixels of `scratch` that are not 0, relative to (originX, originY).
  static PixelMask Of(const Canvas& scratch, int originX, int originY);

  // Sets the covered pixels to `colour` with the origin at (x, y), clipped.
  void Draw(const Canvas& canvas, long long x, long long y, uint8_t colour) const;

  size_t Bytes() const { return bytes_.size(); }

 private:
  // The covered box, relative to the origin; its rows are padded to whole
  // 8-byte words, each byte 0xFF where covered and 0 elsewhere.
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace zeno
