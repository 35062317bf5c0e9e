// The phases of a turn, called by the turn sequence in their fixed order.
#pragma once

namespace zeno {

// The phases of the current player's turn.
void RebellionCheck();
void ProductionPhase();
void LaunchPhase();
void LandingPhase();

}  // namespace zeno
