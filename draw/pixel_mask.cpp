/*
 * Finds the box around a scratch canvas's nonzero pixels, copies it into a byte mask, and later
 * stamps that mask in a given colour. The box is stored relative to the origin, so drawing only
 * adds the new position. Drawing goes by whole words when the padded box fits the canvas, and
 * otherwise tests each pixel.
 */
#include "draw/pixel_mask.h"

#include <algorithm>
#include <cstring>

namespace zeno {

namespace {
constexpr int kWord = 8;
}

PixelMask PixelMask::Of(const Canvas& scratch, int originX, int originY) {
  int left = scratch.width, top = scratch.height, right = -1, bottom = -1;
  for (int y = 0; y < scratch.height; ++y) {
    const uint8_t* row = scratch.Row(y);
    for (int x = 0; x < scratch.width; ++x) {
      uint64_t word = 0;
      if (x + kWord <= scratch.width) std::memcpy(&word, row + x, kWord);
      // Within the last seven pixels of a row no word is loaded, so the length test stops the
      // initial 0 from passing as blank.
      if (x + kWord <= scratch.width && word == 0) {  // most of the scratch is blank
        x += kWord - 1;
        continue;
      }
      if (row[x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  PixelMask mask;
  if (right < 0) return mask;  // nothing covered
  mask.left_ = left - originX;
  mask.top_ = top - originY;
  // Rounds up to whole words: columns 60 to 68 are 9 wide, and (8 + 8) / 8 * 8 gives 16.
  mask.width_ = (right - left + kWord) / kWord * kWord;
  mask.height_ = bottom - top + 1;
  mask.bytes_.assign(static_cast<size_t>(mask.width_) * mask.height_, 0);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (scratch.Row(y)[x] != 0)
        mask.bytes_[static_cast<size_t>(y - top) * mask.width_ + (x - left)] = 0xFF;
  return mask;
}

void PixelMask::Draw(const Canvas& canvas, long long x, long long y, uint8_t colour) const {
  const long long left = x + left_, top = y + top_;
  const uint8_t* mask = bytes_.data();
  // width_ counts the padding, because the word copies below also read and rewrite the canvas
  // pixels under it.
  if (left >= 0 && left + width_ <= canvas.width && top >= 0 && top + height_ <= canvas.height) {
    // Wholly on the canvas: each word of a row takes the colour where the mask is set.
    const uint64_t ink = 0x0101010101010101ULL * colour;
    for (int row = 0; row < height_; ++row) {
      uint8_t* to = canvas.Row(static_cast<int>(top) + row) + left;
      for (int i = 0; i < width_; i += kWord, mask += kWord) {
        uint64_t m;
        std::memcpy(&m, mask, kWord);
        if (m == 0) continue;
        uint64_t pixels;
        std::memcpy(&pixels, to + i, kWord);
        pixels = (pixels & ~m) | (ink & m);
        std::memcpy(to + i, &pixels, kWord);
      }
    }
    return;
  }
  for (int row = 0; row < height_; ++row) {
    const long long py = top + row;
    // The mask pointer advances for clipped pixels too, which keeps it in step with row and i.
    for (int i = 0; i < width_; ++i, ++mask) {
      const long long px = left + i;
      if (*mask != 0 && px >= 0 && px < canvas.width && py >= 0 && py < canvas.height)
        canvas.Row(static_cast<int>(py))[px] = colour;
    }
  }
}

}  // namespace zeno
