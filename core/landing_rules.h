// What an arrival does: ships that arrive together join into the combined
// force, and a ship record lands on an own sector or fights the sector's
// garrison, ending in a capture or a failed attack. Each step changes the
// game state alone and says what happened, for its caller to show.
#pragma once

#include <functional>
#include <vector>

#include "core/game_state.h"
#include "core/voyage_rules.h"

namespace zeno {

enum class LandingOutcome { Reinforced, Captured, Failed };

struct ArrivalResult {
  int slot = 0;  // the arriving record: a ship 1..3 or the combined force
  SectorCoord sector;
  LandingOutcome outcome = LandingOutcome::Reinforced;
  char previousOwner = 0;     // the sector's owner before the arrival
  bool homeCaptured = false;  // the sector carried a home mark and was captured
};

// The start of the player's landing phase: no home taken yet, and an empty
// combined force.
void StartLandingPhase(GameState& state, int player);

// The ships of a joint arrival (two or three) land: their cargo, up to 65535
// of each kind, goes into the combined force's record, which takes their
// destination, and their own records dock.
void GatherJointArrival(GameState& state, int player, const ShipSlots& joint);

// True when ship record `slot` (1..4) arrives at a sector its race does not
// hold, so that it has to fight.
bool ArrivalIsBattle(const GameState& state, int player, int slot);

// Ship record `slot` (1..4) arrives at its destination: its cargo joins the
// garrison of an own sector, or the battle is fought. A capture hands the
// sector to the player with the survivors as its garrison, moves the planet
// counts, draws the sector's new production level below its old one and
// sets it to produce nothing; a home sector's capture sets HomeCaptured.
// The record docks either way.
ArrivalResult ResolveArrival(GameState& state, int player, int slot);

// Ship `slot` (1..3) has landed: it refuels in the player's next launch phase.
void SetLanded(GameState& state, int player, int slot);

// The player's landing phase with nothing shown: the joint arrival, then
// every other ship that arrives, in ship order, each result in that order.
// Captures draw their production levels as the game without sound does. The
// elimination that a home sector's capture brings, and the victory, are the
// caller's: a result says whether a home fell, and HomeCaptured stays set;
// `afterEach`, when given, runs after each arrival, where the game checks
// for a fallen home before the next ship lands.
using AfterArrival = std::function<void(const ArrivalResult&)>;
std::vector<ArrivalResult> PlayLandings(GameState& state, int player,
                                        const AfterArrival& afterEach = {});

// The same on a copy of `state`, which it gives back with the results; the
// program's random generator is left where it was.
struct LandingsAhead {
  GameState state;
  std::vector<ArrivalResult> arrivals;
};
LandingsAhead PlayLandingsAhead(const GameState& state, int player);

}  // namespace zeno
