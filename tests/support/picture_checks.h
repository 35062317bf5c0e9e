// Checks of a picture written as tables: single pixels and what they show,
// counts of a colour in a rectangle; whole pictures (or parts of them)
// compared with golden PNG files under tests/golden/.
//
// A golden is written, not compared, when the environment holds
// ZENO_UPDATE_GOLDEN=1: after a deliberate change to what the game draws, run
// the tests once with it and look at the new files before committing them.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw/render.h"
#include "support/headless_run.h"

namespace zeno::testing {

// A picture as palette indices of the game screen; 0xFF where a colour is
// none of the palette's.
using Picture = std::function<uint8_t(int x, int y)>;

// The graphics screen in memory.
Picture ScreenPicture();

// A pixel and what it shows there.
struct Pixel {
  int x, y;
  uint8_t colour;
  const char* what;
};

// How many pixels of a rectangle may have the colour.
struct Count {
  int least, most;  // most -1: the whole rectangle, and no fewer
};
constexpr Count Exactly(int n) {
  return {n, n};
}
constexpr Count MoreThan(int n) {
  return {n + 1, INT_MAX};
}
constexpr Count kNone = {0, 0};
constexpr Count kAll = {-1, -1};

// An inclusive rectangle and how much of it is in the colour.
struct Area {
  int x1, y1, x2, y2;
  uint8_t colour;
  Count count;
  const char* what;
};

void ExpectPixels(const Picture& picture, const std::vector<Pixel>& pixels);
void ExpectAreas(const Picture& picture, const std::vector<Area>& areas);
int CountColour(const Picture& picture, int x1, int y1, int x2, int y2, uint8_t colour);

// The true colour of a palette index on the game screen (0 and 7 exchanged).
uint32_t GameRgb(uint8_t index);

// The graphics screen as the player sees it.
RgbImage ScreenImage();

// A screenshot of a runner's last picture.
struct Shot {
  RgbImage image;
  uint32_t At(int x, int y) const { return image.pixels[static_cast<size_t>(y) * image.width + x]; }
  // How many pixels of a colour lie in the inclusive rectangle.
  int Count(int x1, int y1, int x2, int y2, uint32_t rgb) const;
  // The game screen's palette indices.
  Picture Indices() const;
};

// Runs the request with "--screenshot" and reads the picture back.
Shot Screenshot(RunRequest request);

// An inclusive rectangle of a picture; the default is all of it.
struct Rect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};

// Compares the picture (the part of it in `part`) with tests/golden/<name>.png,
// or writes that file when ZENO_UPDATE_GOLDEN=1.
void ExpectGolden(const std::string& name, const RgbImage& picture, Rect part = {});

}  // namespace zeno::testing
