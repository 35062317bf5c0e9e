/*
 * Holds the fixed wording of the races and looks it up by player or ship slot. Table order is
 * player order, so moving a row would give a player another race. The asserts vanish when NDEBUG
 * is defined, so callers must keep their indexes in range themselves.
 */
#include "core/races.h"

#include <array>
#include <cassert>

namespace zeno {

namespace {

// The ship name prefixes end in a blank because NewShipName appends the numeral directly: "TERRA "
// and "II" give "TERRA II".
constexpr std::array<Race, kRaceCount> kRaces = {{
    {'t', "TERRAN FEDERATION", "TERRAN", "TERRA ",
     "THE TERRAN FEDERATION HAS MADE THE GALAXY SAFE FOR ALL HUMANOIDKIND!",
     "PLEASE RISE FOR THE TERRAN FEDERATION GALACTIC ANTHEM!"},
    {'g', "GORREAN EMPIRE", "GORREAN", "GORREA ",
     "HAIL IMMORTAL EMPEROR GORRE!  SUPREME RULER OF THE GALAXY!",
     "WEAKLINGS! YOU WILL KNEEL FOR THE GORREAN BATTLE THEME!"},
    {'o', "ORION FREEWORLDS", "ORION", "ORION ",
     "ORION IS VICTORIOUS! LET FREEDOM RING THROUGHOUT THE GALAXY!",
     "AHOY, MATES! TIP A GLASS TO THE ORION FREEWORLDS JIG!"},
    {'c', "ALPHA CENTAURI", "CENTAURI", "ALPHA ",
     "KRUUTCH NNARIDEO DEELIXURE SSLOWARBBLE IX VERADA NICTO!",
     "CITIZENS OF THE GALAXY...WE WILL NOW GNERGRAK YEEEGLOX."},
}};

constexpr std::array<std::string_view, 4> kShipNumerals = {"I", "II", "III", "III"};

}  // namespace

std::string_view ShipNumeral(int slot) {
  assert(slot >= 1 && slot <= static_cast<int>(kShipNumerals.size()));
  return kShipNumerals[static_cast<size_t>(slot - 1)];
}

const Race& RaceOf(int player) {
  assert(player >= 1 && player <= kRaceCount);
  return kRaces[static_cast<size_t>(player - 1)];
}

}  // namespace zeno
