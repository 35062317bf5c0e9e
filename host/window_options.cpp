#include "host/window_options.h"

#include <algorithm>

#include "platform/screen.h"

namespace zeno {

namespace {

// Room left for the window's frame when choosing the windowed size.
constexpr int kWindowFrameAllowance = 64;

}  // namespace

int WindowScale(const WindowOptions& options, int usableWidth, int usableHeight) {
  // Chosen for the player, a window leaves room for its frame; asked for, it
  // needs only to fit inside the usable area itself.
  const int frame = options.scale > 0 ? 0 : kWindowFrameAllowance;
  const int fits =
      std::max(1, std::min(usableWidth / kScreenWidth, (usableHeight - frame) / kScreenHeight));
  return options.scale > 0 ? std::min(options.scale, fits) : fits;
}

}  // namespace zeno
