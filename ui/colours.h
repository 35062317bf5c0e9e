// Palette indices of the game screen (0 shows light grey, 7 black) and the
// colours that mark each race.
#pragma once

#include <cstdint>

namespace zeno {

enum Colour : uint8_t {
  kLightGrey = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kBlack = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// Dark race colour (banner field, message strip, turn box, sector panel) and
// light race colour (home rings, ship frames, gauges) of players 1..4.
// Outside 1..4 the dark colour is dark grey (the message strip's).
uint8_t DarkRaceColour(int player);
uint8_t LightRaceColour(int player);

}  // namespace zeno
