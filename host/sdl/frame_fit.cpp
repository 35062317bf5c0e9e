#include "host/sdl/frame_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

namespace zeno {

FramePlan PlanFrame(int outputWidth, int outputHeight, int imageWidth, int imageHeight) {
  // The 4:3 area of a graphics frame.
  const double fit = std::min(static_cast<double>(outputWidth) / kScreenWidth,
                              static_cast<double>(outputHeight) / kScreenHeight);
  const int whole = static_cast<int>(std::floor(fit));
  FramePlan plan;
  int areaWidth = 0;
  int areaHeight = 0;
  if (whole >= 1 && whole >= kWholeScaleFill * fit) {
    areaWidth = kScreenWidth * whole;
    areaHeight = kScreenHeight * whole;
  } else {
    if (outputWidth * kScreenHeight <= outputHeight * kScreenWidth) {
      areaWidth = outputWidth;
      areaHeight = outputWidth * kScreenHeight / kScreenWidth;
    } else {
      areaHeight = outputHeight;
      areaWidth = outputHeight * kScreenWidth / kScreenHeight;
    }
    plan.sharpScale = std::max(1, static_cast<int>(std::ceil(fit)));
  }
  // The image spans the area's width; a shorter one is centred in its height.
  // Counted from the area's height, a full frame fills it exactly.
  const long long height = imageWidth > 0 ? 1LL * imageHeight * kScreenWidth * areaHeight /
                                                (1LL * imageWidth * kScreenHeight)
                                          : 0;
  plan.rect.width = areaWidth;
  plan.rect.height = static_cast<int>(std::min<long long>(height, areaHeight));
  plan.rect.x = (outputWidth - areaWidth) / 2;
  plan.rect.y = (outputHeight - areaHeight) / 2 + (areaHeight - plan.rect.height) / 2;
  return plan;
}

}  // namespace zeno
