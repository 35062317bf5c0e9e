// The end of a race and of the war: a captured home sector eliminates its race
// and hands everything it holds to the conqueror; the last race alive wins.
#pragma once

#include "core/game_state.h"

namespace zeno {

// After an arrival at a sector that carries a home mark: if the arrival
// captured it, the mark goes and the home's race, if still alive, is eliminated.
void CheckHomeCaptured(SectorCoord sector, char previousOwner);
// Hands the victim's sectors to the current player and announces the elimination.
void EliminatePlayer(char victim);
// With one race left alive, the whole galaxy takes its colour and its victory
// is proclaimed; LastKey is then "D".
void CheckVictory();

}  // namespace zeno
