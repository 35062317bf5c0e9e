// The fixed screen: title box, turn box, banner frame, message line frame,
// the race banners and the sector panel that shares the banner slot.
#pragma once

#include "core/game_state.h"

namespace zeno {

// The title box, turn boxes, banner frame and message line frame, in that order.
void DrawStaticFrames();
// The current player's banner (the title banner when no player is current).
void DrawBanner();
// The turn number in the turn box, in the current player's dark colour (black when none).
void DrawTurnBox();
// One sector's figures over the banner slot.
void ShowSectorPanel(SectorCoord sector);

}  // namespace zeno
