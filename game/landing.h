// The landing phase: the current player's motherships that arrive this turn
// join into the combined force when they share a destination, then land or
// fight; the victory check and the landing menu close the player's turn.
#pragma once

namespace zeno {

void LandingPhase();

}  // namespace zeno
