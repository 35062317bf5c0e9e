// Game states made by hand: a plain galaxy and docked motherships, changed
// by the test (a ship sent on its voyage), then played in-process or written
// as "Zenos.sav" and restored at the start of a run. The menus' prompts and
// the messages of a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "support/headless_run.h"

namespace zeno::testing {

// The menus' prompts on the message line.
inline const std::string kGamePhaseMenu =
    "GAME PHASE:  E[X]IT  [N]EW GAME  [R]ESTORE  [S]AVE  [T]OGGLE SOUND  [D]ONE";
inline const std::string kProductionMenu = "PRODUCTION PHASE:  [S]ET PRODUCTION  [Q]UERY  [D]ONE";
inline const std::string kLaunchMenu = "LAUNCH PHASE:  [L]AUNCH  [Q]UERY  [D]ONE";
inline const std::string kLandingMenu = "LANDING PHASE:  [Q]UERY   [D]ONE";
inline const std::string kQueryMenu =
    "QUERY?  [B]ROWSE SECTORS  [S]HIP DESTINATION  PRINT [R]EPORT  [D]ONE";

// The texts shown on the message line, in order.
using Messages = std::vector<std::string>;

// The messages after the first `skip` (none when there are fewer).
Messages From(const Messages& all, size_t skip);
// The last `count` messages (all of them when there are fewer).
Messages Last(const Messages& all, size_t count);

// Every neutral sector's figures in MakeGame.
constexpr uint16_t kNeutralFleets = 50;
constexpr uint16_t kNeutralBases = 20;
constexpr uint8_t kNeutralLevel = 5;  // resource and production level

// A game of `players` (2..4) at turn `turn`: every sector neutral with the
// figures above, producing battle fleets; the home sectors as a new game
// leaves them (owner, home mark, starting stock, level 10, "BF"); every
// mothership named, docked and ready; every player alive with one planet.
GameState MakeGame(int players, int16_t turn = 0);

// A new game of `players` as the set-up makes it from the random seed, at
// the start of turn 1.
GameState NewGameFromSeed(int players, uint32_t seed);

// The sector at row, column and level given as its three-digit name (553).
Sector& SectorNamed(GameState& state, int name);
const Sector& SectorNamed(const DecodedSave& save, int name);
SectorCoord CoordNamed(int name);

// A table of one letter a sector in step order (111, 112, 113, 121, ...),
// written with spaces between the columns; the letters alone.
std::string SectorLetters(std::string_view table);

// Gives the sector to `player` (0 makes it neutral). With the figures above
// its garrison (70) is large enough that it never rebels.
void GiveSector(GameState& state, int name, int player);

// Sets each player's planet count to the sectors it holds, as play keeps it
// until a victory.
void CountPlanets(GameState& state);

// Ship `slot` of `player` in flight from `origin` to `destination` (sector
// names), carrying the cargo and arriving in `arrival`.
inline void SendShip(GameState& g, int player, int slot, int origin, int destination,
                     uint16_t fleets, uint16_t weapons, int16_t arrival) {
  Mothership& m = g.Ships[player][slot];
  m.Origin = CoordNamed(origin);
  m.Destination = CoordNamed(destination);
  m.BattleFleets = fleets;
  m.WeaponsPlatforms = weapons;
  m.ArrivalTurn = arrival;
  m.WarpTurn = 1;
}

// A docked record: no voyage, no cargo.
inline bool Docked(const Mothership& m) {
  return m.WarpTurn == 0 && m.ArrivalTurn == 0 && m.Origin.IsNone() && m.Destination.IsNone() &&
         m.BattleFleets == 0 && m.WeaponsPlatforms == 0;
}

// A run that restores `state` and then types `keys` at the game-phase menu:
// "D" there starts the next turn. The keys before it end the intro, answer
// the sound question (on when `sound`) and restore.
RunRequest RunFrom(const GameState& state, const std::string& keys, bool sound = false);

}  // namespace zeno::testing
