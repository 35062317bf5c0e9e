#include "host/sdl_frame_fit.h"

#include <algorithm>

#include "platform/screen.h"

namespace zeno {

FrameRect FitFrame(int outputWidth, int outputHeight, int imageWidth, int imageHeight) {
  // The 4:3 area of a graphics frame.
  int areaWidth = 0;
  int areaHeight = 0;
  const int scale = std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight);
  if (scale >= 1) {
    areaWidth = kScreenWidth * scale;
    areaHeight = kScreenHeight * scale;
  } else if (outputWidth * kScreenHeight <= outputHeight * kScreenWidth) {
    areaWidth = outputWidth;
    areaHeight = outputWidth * kScreenHeight / kScreenWidth;
  } else {
    areaHeight = outputHeight;
    areaWidth = outputHeight * kScreenWidth / kScreenHeight;
  }
  // The image spans the area's width; a shorter one is centred in its height.
  const int height = imageWidth > 0 ? imageHeight * areaWidth / imageWidth : 0;
  FrameRect rect;
  rect.width = areaWidth;
  rect.height = std::min(height, areaHeight);
  rect.x = (outputWidth - areaWidth) / 2;
  rect.y = (outputHeight - areaHeight) / 2 + (areaHeight - rect.height) / 2;
  return rect;
}

}  // namespace zeno
