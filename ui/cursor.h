// The sector cursor, command keys and typed numbers.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace zeno {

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

// Reads one key into LastKey, upper-cased, then clears the message line.
void ReadCommandKey();
// Typed number entry echoed from (x, y); gives 0 after the notice when the text is no number.
void ReadNumber(int16_t& value, int x, int y);
void ShowInvalidEntry();

}  // namespace zeno
