// The landing phase: the current player's motherships that arrive this turn
// join into the combined force when they share a destination, then land or
// fight; the victory check and the landing menu close the player's turn.
#pragma once

#include <array>

namespace zeno {

void LandingPhase();

// True when ship `slot` of the current player arrives in this turn's landing phase.
bool ArrivesThisTurn(int slot);

// The ships that arrive together this turn, in ship order; at most one such
// group per phase, and `count` 0 when there is none.
struct JointArrival {
  std::array<int, 3> members{};
  int count = 0;
};
JointArrival FindJointArrival();

}  // namespace zeno
