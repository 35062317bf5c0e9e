// The picture the player sees: a 640x480 frame of 16 palette indices for the
// game and an 80x50 text screen of code page 437 cells for the intro.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zeno {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kTextColumns = 80;
constexpr int kTextRows = 50;

struct TextCell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;  // foreground in the low nibble, background in bits 4..6
};

// A box of the graphics screen's pixels, corners inclusive; empty when
// left > right.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool Empty() const { return left > right || top > bottom; }
  bool operator==(const ScreenArea&) const = default;
};

constexpr ScreenArea kWholeScreen = {0, 0, kScreenWidth - 1, kScreenHeight - 1};

struct Screen {
  enum class Mode : uint8_t { Text, Graphics };
  Mode mode = Mode::Text;
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<TextCell, kTextColumns * kTextRows> cells{};
  // 0xRRGGBB for each palette index of the graphics screen.
  std::array<uint32_t, 16> palette{};
  // What has been drawn since the host last presented the screen: the box
  // around every pixel written, so the host converts and shows only that. A
  // change of mode, palette or text marks the whole screen.
  ScreenArea changed = kWholeScreen;
  // Set by every drawing operation, even one that leaves the screen: the
  // screen is presented again before the next wait.
  bool drawn = true;

  // Adds the box with corners (x1, y1) and (x2, y2), in any order, widened
  // by `margin` on every side and clipped to the screen.
  void MarkChanged(long long x1, long long y1, long long x2, long long y2, long long margin = 0);
  void MarkAllChanged() {
    changed = kWholeScreen;
    drawn = true;
  }
  // The host has shown everything.
  void MarkPresented() {
    changed = ScreenArea{};
    drawn = false;
  }

  uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * kScreenWidth + x]; }
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kScreenWidth + x]; }
  TextCell& Cell(int column, int row) {  // 1-based, as the intro counts
    return cells[static_cast<size_t>(row - 1) * kTextColumns + (column - 1)];
  }
};

// The one screen of the program.
Screen& TheScreen();

// The standard 16 colours (0xRRGGBB): the text screen's colours, and the
// graphics palette before the game exchanges entries 0 and 7.
extern const std::array<uint32_t, 16> kStandardColours;

}  // namespace zeno
