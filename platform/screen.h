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

struct Screen {
  enum class Mode : uint8_t { Text, Graphics };
  Mode mode = Mode::Text;
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<TextCell, kTextColumns * kTextRows> cells{};
  // 0xRRGGBB for each palette index of the graphics screen.
  std::array<uint32_t, 16> palette{};
  // Set by every drawing operation, cleared when the host has presented it.
  bool dirty = true;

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
