#include "host/window_options.h"

#include <algorithm>

#include "platform/screen.h"

namespace zeno {

namespace {

// Room left for the window's frame when choosing the windowed size.
constexpr int kWindowFrameAllowance = 64;

}  // namespace

int WindowScale(const WindowOptions& options, int usableWidth, int usableHeight) {
  if (options.scale > 0) return options.scale;
  return std::max(1, std::min(usableWidth / kScreenWidth,
                              (usableHeight - kWindowFrameAllowance) / kScreenHeight));
}

}  // namespace zeno
