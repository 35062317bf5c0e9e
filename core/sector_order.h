// Sector order and distances: the cursor's step order through the galaxy,
// the arrows' moves over all sectors or over the current player's own, and
// the distance a ship travels.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace zeno {

// The arrows' scan codes, which the keyboard gives after a 0.
constexpr int kScanUp = 72;
constexpr int kScanDown = 80;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;

// One step forward or back in step order (level, then column, then row,
// wrapping from the last row to the first).
void CursorNext(SectorCoord& cursor);
void CursorPrev(SectorCoord& cursor);
// The current player's home sector for the number of players.
SectorCoord HomeSector();
uint8_t SectorDistance(SectorCoord a, SectorCoord b);

// Moves the cursor to any sector by an arrow's scan code.
void FreeNavigate(SectorCoord& cursor, int scanCode);
// Moves the cursor over the current player's own sectors only; a search gives
// up after one full round and leaves the cursor where it was.
void OwnSectorNavigate(SectorCoord& cursor, int scanCode);

}  // namespace zeno
