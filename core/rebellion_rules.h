// Unrest: a sector whose garrison falls short of its unrest line (ten units
// for each resource level) may rise against its owner at the start of the
// owner's turn.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game_state.h"

namespace zeno {

// Fleets, platforms and bases stationed in the sector; wide enough that no
// sum wraps.
int32_t Garrison(const Sector& sector);
// The garrison under which a sector is restless.
int32_t UnrestLine(const Sector& sector);

enum class Unrest { Quiet, Rebellion, FailedCoup };

// The check of one sector at the start of the current player's turn. A sector
// of the player's whose garrison falls short of the line sees a coup attempt
// (one draw of 1..100); it succeeds when the draw is at most the shortfall,
// and the sector turns neutral with everything stationed there. Other sectors
// stay quiet and draw nothing.
Unrest CheckUnrest(GameState& state, Sector& sector);

struct UnrestEvent {
  SectorCoord sector;
  Unrest outcome = Unrest::Quiet;
};
// Every sector of the current player in step order; what was not quiet.
std::vector<UnrestEvent> ResolveUnrest(GameState& state);

}  // namespace zeno
