// The production rule and the production phase's dialog. NeutralProduction
// and ProductionPhase are called by the turn sequence (game/phases.h).
#pragma once

#include "core/game_state.h"

namespace zeno {

// One production of one sector by its current choice. Counts stop at 65535.
void ProduceSector(Sector& sector);
// The dialog in which the current player chooses what its sectors build.
void SetProduction();

}  // namespace zeno
