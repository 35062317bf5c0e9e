#include "host/sdl/window_icon.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

namespace zeno {

namespace {

// Standard colour numbers of the text screen's palette.
constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kLightGrey = 7,
              kLightBlue = 9, kLightGreen = 10, kLightRed = 12, kLightMagenta = 13, kYellow = 14;

constexpr int kCells = 3;  // sectors a side
// Inside the frame, in parts of the icon's size.
constexpr double kFrame = 0.06;

struct Disc {
  double x, y;  // centre, in parts of a cell (0..1), from the cell's top left
  double radius;
};

// The stars of the sectors between the homes, as the map shows them: a few of
// two sizes in each.
struct Star {
  int row, column;
  Disc disc;
};
constexpr Star kStars[] = {
    {0, 1, {0.30, 0.35, 0.10}}, {0, 1, {0.70, 0.70, 0.07}}, {1, 0, {0.65, 0.25, 0.09}},
    {1, 0, {0.30, 0.70, 0.06}}, {1, 1, {0.50, 0.50, 0.12}}, {1, 1, {0.80, 0.20, 0.06}},
    {1, 2, {0.35, 0.30, 0.07}}, {1, 2, {0.65, 0.75, 0.10}}, {2, 1, {0.25, 0.65, 0.09}},
    {2, 1, {0.75, 0.35, 0.07}},
};

// The homes at the corners: dark colour inside a ring of the light one.
struct Home {
  int row, column;
  int dark, light;
};
constexpr Home kHomes[] = {{0, 0, kBlue, kLightBlue},
                           {0, kCells - 1, kRed, kLightRed},
                           {kCells - 1, 0, kMagenta, kLightMagenta},
                           {kCells - 1, kCells - 1, kGreen, kLightGreen}};

// A picture of colour numbers with every pixel sampled 4x4 times, so round
// shapes come out smooth at any size.
class Canvas {
 public:
  explicit Canvas(int size)
      : size_(size), samples_(static_cast<size_t>(size * kSub) * size * kSub) {}

  // Sets every sample whose centre `inside` accepts, in icon units (0..1).
  template <typename Inside>
  void Paint(int colour, Inside inside) {
    const int span = size_ * kSub;
    for (int sy = 0; sy < span; ++sy) {
      for (int sx = 0; sx < span; ++sx) {
        if (inside((sx + 0.5) / span, (sy + 0.5) / span))
          samples_[static_cast<size_t>(sy) * span + sx] = static_cast<uint8_t>(colour);
      }
    }
  }

  // Averages each pixel's samples.
  std::vector<uint32_t> Pixels() const {
    const int span = size_ * kSub;
    std::vector<uint32_t> pixels(static_cast<size_t>(size_) * size_);
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        unsigned sum[3] = {0, 0, 0};
        for (int sy = 0; sy < kSub; ++sy) {
          for (int sx = 0; sx < kSub; ++sx) {
            const uint32_t rgb =
                kStandardColours[samples_[static_cast<size_t>(y * kSub + sy) * span + x * kSub +
                                          sx]];
            sum[0] += (rgb >> 16) & 0xFF;
            sum[1] += (rgb >> 8) & 0xFF;
            sum[2] += rgb & 0xFF;
          }
        }
        constexpr unsigned kCount = kSub * kSub;
        pixels[static_cast<size_t>(y) * size_ + x] =
            0xFF000000u | (sum[0] / kCount) << 16 | (sum[1] / kCount) << 8 | (sum[2] / kCount);
      }
    }
    return pixels;
  }

 private:
  static constexpr int kSub = 4;
  int size_;
  std::vector<uint8_t> samples_;
};

}  // namespace

std::vector<uint32_t> DrawWindowIcon(int size) {
  Canvas canvas(size);
  const double cell = (1.0 - 2 * kFrame) / kCells;
  const double line = std::max(1.0 / size, 0.012);
  // The light grey frame around a black map, and the grid between sectors.
  canvas.Paint(kLightGrey, [](double, double) { return true; });
  canvas.Paint(kBlack, [](double x, double y) {
    return x > kFrame && x < 1 - kFrame && y > kFrame && y < 1 - kFrame;
  });
  canvas.Paint(kLightGrey, [&](double x, double y) {
    for (int i = 1; i < kCells; ++i) {
      const double at = kFrame + i * cell;
      if (std::abs(x - at) < line / 2 || std::abs(y - at) < line / 2) return true;
    }
    return false;
  });
  auto disc = [&](int row, int column, const Disc& d, int colour) {
    const double cx = kFrame + (column + d.x) * cell;
    const double cy = kFrame + (row + d.y) * cell;
    const double r = d.radius * cell;
    canvas.Paint(colour, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= r; });
  };
  for (const Star& star : kStars) disc(star.row, star.column, star.disc, kYellow);
  for (const Home& home : kHomes) {
    disc(home.row, home.column, {0.5, 0.5, 0.36}, home.light);
    disc(home.row, home.column, {0.5, 0.5, 0.27}, kBlack);
    disc(home.row, home.column, {0.5, 0.5, 0.20}, home.dark);
  }
  return canvas.Pixels();
}

}  // namespace zeno
