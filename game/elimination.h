// The end of a race and of the war shown (the rules: core/elimination_rules.h):
// the hand-over, the elimination and the victory told and played.
#pragma once

#include "core/game_state.h"

namespace zeno {

// After an arrival at a sector that carries a home mark: if the arrival
// captured it, the mark goes and the home's race, if still alive, is eliminated.
void CheckHomeCaptured(SectorCoord sector, char previousOwner);
// With one race left alive, the whole galaxy takes its colour and its victory
// is proclaimed; LastKey is then "D".
void CheckVictory();

}  // namespace zeno
