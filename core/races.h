// The four races, one row each: everything the game says and writes about a
// race. Colours, banners and music are kept by the layers that draw and play
// them, in tables of the same order (players 1..4).
#pragma once

#include <string>
#include <string_view>

namespace zeno {

struct Race {
  char ownerCode;                       // the race's mark in sectors and ships
  std::string_view empireName;          // in the reports
  std::string_view playerWord;          // "THE ... PLAYER HAS BEEN ELIMINATED!"
  std::string_view shipNamePrefix;      // a new game's ship names: prefix + numeral
  std::string_view victoryMessage;      // when the race has won the war
  std::string_view anthemAnnouncement;  // before its anthem, at an elimination
};

inline constexpr int kRaceCount = 4;

// The race of player 1..4.
const Race& RaceOf(int player);

// The numeral of a ship slot 1..4 in its name: "I", "II", "III"; the
// combined force's record (slot 4) is named like ship III.
std::string_view ShipNumeral(int slot);
// The name a new game gives ship slot 1..4 of player 1..4: "GORREA II".
inline std::string NewShipName(int player, int slot) {
  return std::string(RaceOf(player).shipNamePrefix) + std::string(ShipNumeral(slot));
}

}  // namespace zeno
