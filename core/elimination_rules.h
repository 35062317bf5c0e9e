// The end of a race and of the war: a captured home sector eliminates its
// race and hands everything of the previous owner's to the conqueror; with
// one race left the whole galaxy becomes its own.
#pragma once

#include <vector>

#include "core/game_state.h"

namespace zeno {

struct HomeFall {
  bool markRemoved = false;             // the sector's home mark went
  int eliminated = 0;                   // the race whose home it was, now out; 0 when none
  int loser = 0;                        // the previous owner's player, 0 for neutral
  std::vector<SectorCoord> handedOver;  // the loser's sectors, now the conqueror's, in step order
};

// After an arrival of the current player's at a sector that carries a home
// mark: when the arrival captured it (state.HomeCaptured), the mark goes and
// the home's race, if alive and not the current player, is eliminated: its
// ships stop where they are and every sector of the previous owner's goes to
// the current player, whose planet count rises with each. The capture flag
// is cleared either way.
HomeFall ResolveHomeCapture(GameState& state, SectorCoord sector, char previousOwner);

// With one race left alive, every sector becomes the current player's; true
// then.
bool ClaimVictory(GameState& state);

}  // namespace zeno
