/*
 * Holds the program's one screen and gathers drawn areas into a single box for the next
 * presentation.
 */
#include "platform/screen.h"

#include <algorithm>

namespace zeno {

const std::array<uint32_t, 16> kStandardColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void Screen::MarkChanged(long long x1, long long y1, long long x2, long long y2, long long margin) {
  drawn = true;
  const auto clip = [](long long v, int limit) {
    return static_cast<int>(std::clamp<long long>(v, 0, limit - 1));
  };
  margin = std::max(margin, 0LL);
  // Corners x 10 and 4 with margin 2 give 2..12.
  const long long left = std::min(x1, x2) - margin, right = std::max(x1, x2) + margin;
  const long long top = std::min(y1, y2) - margin, bottom = std::max(y1, y2) + margin;
  // Clipping would turn a box wholly off the screen into a false strip along its edge.
  if (right < 0 || left >= kScreenWidth || bottom < 0 || top >= kScreenHeight) return;
  const ScreenArea box = {clip(left, kScreenWidth), clip(top, kScreenHeight),
                          clip(right, kScreenWidth), clip(bottom, kScreenHeight)};
  // An empty box still holds corner 0, 0, which a union would wrongly take in.
  if (changed.Empty()) {
    changed = box;
    return;
  }
  changed = {std::min(changed.left, box.left), std::min(changed.top, box.top),
             std::max(changed.right, box.right), std::max(changed.bottom, box.bottom)};
}

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

}  // namespace zeno
