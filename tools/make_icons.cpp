// The desktop icons, cut from a screenshot of the game's own galaxy map:
// a square of the screen enlarged to a 256x256 PNG, and the same pixels as
// a scalable SVG of rectangles.
//
//   zeno_make_icons SHOT.png X Y SIZE ICON.png ICON.svg
//
// SIZE must divide 256. The small icons for panels and menus are drawn anew:
//
//   zeno_make_icons --drawn SIZE ICON.png
//
// Exit status 0, or 2 when an argument or file is wrong.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/png_writer.h"
#include "small_icon.h"

namespace {

using zeno::RgbImage;

constexpr int kIconSize = 256;

struct Rect {
  int x, y, width, height;
};

RgbImage Cut(const RgbImage& shot, int left, int top, int size) {
  RgbImage square{size, size, {}};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      square.pixels.push_back(shot.pixels[static_cast<size_t>(top + y) * shot.width + left + x]);
  return square;
}

RgbImage Enlarge(const RgbImage& image, int factor) {
  RgbImage large{image.width * factor, image.height * factor, {}};
  for (int y = 0; y < large.height; ++y)
    for (int x = 0; x < large.width; ++x)
      large.pixels.push_back(
          image.pixels[static_cast<size_t>(y / factor) * image.width + x / factor]);
  return large;
}

// The picture as rectangles of one colour each: runs along the rows, and a
// run continued by the same run on the rows below grows downwards.
std::map<uint32_t, std::vector<Rect>> Rectangles(const RgbImage& image) {
  std::map<uint32_t, std::vector<Rect>> byColour;
  std::map<std::pair<int, int>, std::pair<uint32_t, size_t>> open;  // (x, width) on the row above
  for (int y = 0; y < image.height; ++y) {
    std::map<std::pair<int, int>, std::pair<uint32_t, size_t>> next;
    for (int x = 0; x < image.width;) {
      const uint32_t colour = image.pixels[static_cast<size_t>(y) * image.width + x];
      int end = x + 1;
      while (end < image.width &&
             image.pixels[static_cast<size_t>(y) * image.width + end] == colour)
        ++end;
      const std::pair<int, int> span{x, end - x};
      const auto above = open.find(span);
      if (above != open.end() && above->second.first == colour) {
        ++byColour[colour][above->second.second].height;
        next[span] = above->second;
      } else {
        byColour[colour].push_back({x, y, end - x, 1});
        next[span] = {colour, byColour[colour].size() - 1};
      }
      x = end;
    }
    open = std::move(next);
  }
  return byColour;
}

std::string Svg(const RgbImage& image) {
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kIconSize << "\" height=\""
      << kIconSize << "\" viewBox=\"0 0 " << image.width << " " << image.height
      << "\" shape-rendering=\"crispEdges\">\n";
  for (const auto& [colour, rects] : Rectangles(image)) {
    svg << "<g fill=\"#" << std::hex << std::setw(6) << std::setfill('0') << colour << std::dec
        << "\">";
    for (const Rect& r : rects)
      svg << "<rect x=\"" << r.x << "\" y=\"" << r.y << "\" width=\"" << r.width << "\" height=\""
          << r.height << "\"/>";
    svg << "</g>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

int Fail(const char* message) {
  std::fprintf(stderr, "zeno_make_icons: %s\n", message);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--drawn") {
    const int size = std::atoi(argv[2]);
    if (size < 8 || size > kIconSize) return Fail("the drawn icon's size must be 8..256");
    if (!zeno::WritePng(argv[3], zeno::DrawSmallIcon(size)))
      return Fail("cannot write the PNG icon");
    return 0;
  }
  if (argc != 7)
    return Fail(
        "usage: zeno_make_icons SHOT.png X Y SIZE ICON.png ICON.svg | --drawn SIZE ICON.png");
  RgbImage shot;
  if (!zeno::ReadPng(argv[1], shot)) return Fail("cannot read the screenshot");
  const int left = std::atoi(argv[2]);
  const int top = std::atoi(argv[3]);
  const int size = std::atoi(argv[4]);
  if (size <= 0 || kIconSize % size != 0 || left < 0 || top < 0 || left + size > shot.width ||
      top + size > shot.height)
    return Fail("the square does not fit the screenshot, or its size does not divide 256");
  const RgbImage square = Cut(shot, left, top, size);
  if (!zeno::WritePng(argv[5], Enlarge(square, kIconSize / size)))
    return Fail("cannot write the PNG icon");
  std::ofstream svg(argv[6], std::ios::binary);
  svg << Svg(square);
  if (!svg.flush()) return Fail("cannot write the SVG icon");
  return 0;
}
