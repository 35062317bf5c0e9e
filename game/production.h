// The production phase's dialog; the rule is core's (core/production_rules.h).
// NeutralProduction and ProductionPhase are called by the turn sequence
// (game/phases.h).
#pragma once

#include "core/game_state.h"

namespace zeno {

// The dialog in which the current player chooses what its sectors build.
void SetProduction();

}  // namespace zeno
