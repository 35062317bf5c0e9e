// The window's icon: the galaxy map's frame and grid, with the four races'
// homes in their colours at the corners.
#include <gtest/gtest.h>

#include "host/sdl/window_icon.h"
#include "platform/screen.h"

namespace zeno {
namespace {

TEST(WindowIcon, ShowsTheFourHomesInsideTheMapFrame) {
  constexpr int kSize = 64;
  const std::vector<uint32_t> icon = DrawWindowIcon(kSize);
  ASSERT_EQ(icon.size(), static_cast<size_t>(kSize * kSize));
  auto at = [&](int x, int y) { return icon[static_cast<size_t>(y) * kSize + x]; };
  for (uint32_t pixel : icon) EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque";

  const uint32_t opaque = 0xFF000000u;
  EXPECT_EQ(at(0, 0), opaque | kStandardColours[7]) << "the light grey frame";
  EXPECT_EQ(at(kSize / 2, kSize / 2), opaque | kStandardColours[14]) << "the star mid-map";
  // The home sectors' centres in their races' dark colours, as a four-player
  // game starts: blue, red, magenta and green.
  const int near = kSize * 19 / 100;
  const int far = kSize - 1 - near;
  EXPECT_EQ(at(near, near), opaque | kStandardColours[1]);
  EXPECT_EQ(at(far, near), opaque | kStandardColours[4]);
  EXPECT_EQ(at(near, far), opaque | kStandardColours[5]);
  EXPECT_EQ(at(far, far), opaque | kStandardColours[2]);
}

}  // namespace
}  // namespace zeno
