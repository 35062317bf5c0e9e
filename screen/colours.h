// Palette indices of the game screen (0 shows light grey, 7 black) and the
// colours that mark each race.
#pragma once

#include <cstdint>

namespace zeno {

inline constexpr uint8_t kLightGrey = 0;
inline constexpr uint8_t kBlue = 1;
inline constexpr uint8_t kGreen = 2;
inline constexpr uint8_t kCyan = 3;
inline constexpr uint8_t kRed = 4;
inline constexpr uint8_t kMagenta = 5;
inline constexpr uint8_t kBrown = 6;
inline constexpr uint8_t kBlack = 7;
inline constexpr uint8_t kDarkGrey = 8;
inline constexpr uint8_t kLightBlue = 9;
inline constexpr uint8_t kLightGreen = 10;
inline constexpr uint8_t kLightCyan = 11;
inline constexpr uint8_t kLightRed = 12;
inline constexpr uint8_t kLightMagenta = 13;
inline constexpr uint8_t kYellow = 14;
inline constexpr uint8_t kWhite = 15;

// Dark race colour (banner field, message strip, turn box, sector panel) and
// light race colour (home rings, ship frames, gauges) of players 1..4.
// Outside 1..4 the dark colour is dark grey (the message strip's).
uint8_t DarkRaceColour(int player);
uint8_t LightRaceColour(int player);
// Map colour of an owner code: "t" 9, "g" 12, "o" 13, "c" 2, "n" 14.
uint8_t MapColour(char owner);
// The exclusive-or colour of a player's route line: on the black field it
// shows as the race's map colour (white outside 1..4).
uint8_t RouteColour(int player);

}  // namespace zeno
