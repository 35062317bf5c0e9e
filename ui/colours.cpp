/*
 * Looks up race colours at the player number less one, so player 3 reads entry 2, magenta or light
 * magenta; the range test keeps 0 and other numbers off the tables.
 */
#include "ui/colours.h"

namespace zeno {

uint8_t DarkRaceColour(int player) {
  static constexpr uint8_t kDark[4] = {kBlue, kRed, kMagenta, kGreen};
  return player >= 1 && player <= 4 ? kDark[player - 1] : kDarkGrey;
}

uint8_t LightRaceColour(int player) {
  static constexpr uint8_t kLight[4] = {kLightBlue, kLightRed, kLightMagenta, kLightGreen};
  return player >= 1 && player <= 4 ? kLight[player - 1] : kWhite;
}

}  // namespace zeno
