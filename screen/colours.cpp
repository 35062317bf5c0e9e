#include "screen/colours.h"

#include <array>

#include "core/game_state.h"

namespace zeno {

namespace {

struct RaceColours {
  uint8_t dark;   // banner field, message strip, turn box, sector panel
  uint8_t light;  // home rings, ship frames, gauges
  uint8_t map;    // the race's sector dots
};

// Players 1..4, in the order of the race table.
constexpr std::array<RaceColours, kRaceCount> kRaceColours = {{
    {kBlue, kLightBlue, kLightBlue},
    {kRed, kLightRed, kLightRed},
    {kMagenta, kLightMagenta, kLightMagenta},
    {kGreen, kLightGreen, kGreen},
}};
constexpr uint8_t kNeutralMapColour = kYellow;

bool IsPlayer(int player) {
  return player >= 1 && player <= kRaceCount;
}

}  // namespace

uint8_t DarkRaceColour(int player) {
  return IsPlayer(player) ? kRaceColours[player - 1].dark : kDarkGrey;
}

uint8_t LightRaceColour(int player) {
  return IsPlayer(player) ? kRaceColours[player - 1].light : kWhite;
}

uint8_t MapColour(char owner) {
  const int player = PlayerOfOwner(owner);
  return IsPlayer(player) ? kRaceColours[player - 1].map : kNeutralMapColour;
}

uint8_t RouteColour(int player) {
  return IsPlayer(player) ? static_cast<uint8_t>(kRaceColours[player - 1].map ^ kBlack) : kWhite;
}

}  // namespace zeno
