// The production phase's dialog; the rule is core's (core/production_rules.h).
// ProductionPhase is called by the turn sequence (game/phases.h).
#pragma once

#include "core/game_state.h"

namespace zeno {

// The dialog in which the current player chooses what its sectors build.
void SetProduction();

}  // namespace zeno
