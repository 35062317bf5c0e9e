#include "small_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/screen.h"
#include "screen/colours.h"

namespace zeno {
namespace {

enum class Kind { Frame, GridLine, Dot, Ring };

// Positions and radii are shares of the icon's side, so every size shows the
// same picture; widths are in pixels of a 16 px icon and grow with the size.
struct Shape {
  Kind kind;
  uint8_t colour;  // game palette index
  double x, y;     // centre (a grid line uses x for columns, y for rows)
  double radius;
  double width;
};

// Drawn in this order: the map's frame and grid, three neutral sectors, and
// the first race's home sector in its ring.
const std::array<Shape, 7>& Shapes() {
  static const std::array<Shape, 7> shapes = {{
      {Kind::Frame, kDarkGrey, 0, 0, 0, 0.7},
      {Kind::GridLine, kDarkGrey, 0.5, 0.5, 0, 0.7},
      {Kind::Dot, MapColour('n'), 0.75, 0.25, 0.12, 0},
      {Kind::Dot, MapColour('n'), 0.75, 0.75, 0.12, 0},
      {Kind::Dot, MapColour('n'), 0.25, 0.75, 0.08, 0},
      {Kind::Dot, MapColour('t'), 0.25, 0.25, 0.07, 0},
      {Kind::Ring, LightRaceColour(1), 0.25, 0.25, 0.17, 1.2},
  }};
  return shapes;
}

// The game swaps the first and eighth of the standard colours, so that
// index 7 shows black.
uint32_t GameRgb(uint8_t index) {
  const uint8_t shown = index == kBlack ? kLightGrey : index == kLightGrey ? kBlack : index;
  return kStandardColours[shown];
}

bool Covers(const Shape& shape, double px, double py, int size) {
  const double u = px / size, v = py / size;
  const double width = shape.width * size / 16.0;
  const double distance = std::hypot(u - shape.x, v - shape.y) * size;
  switch (shape.kind) {
    case Kind::Frame:
      return std::min({px, py, size - px, size - py}) < width;
    case Kind::GridLine: {
      // At least a pixel either side of the line, so that it never vanishes.
      const double half = std::max(width / 2, 0.5) + 0.01;
      return std::abs(px - shape.x * size) < half || std::abs(py - shape.y * size) < half;
    }
    case Kind::Dot:
      return distance <= shape.radius * size;
    case Kind::Ring:
      return std::abs(distance - shape.radius * size) <= width / 2;
  }
  return false;
}

}  // namespace

RgbImage DrawSmallIcon(int size) {
  RgbImage icon{size, size, {}};
  icon.pixels.assign(static_cast<size_t>(size) * size, GameRgb(kBlack));
  for (const Shape& shape : Shapes())
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (Covers(shape, x + 0.5, y + 0.5, size))
          icon.pixels[static_cast<size_t>(y) * size + x] = GameRgb(shape.colour);
  return icon;
}

}  // namespace zeno
