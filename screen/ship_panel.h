// The mothership panel: one band per player, one box per mothership with its
// fleets, weapons, origin and a ten-step warp gauge.
#pragma once

#include "core/game_state.h"

namespace zeno {

// The panel's fixed drawing for the players in play (part of the whole-screen redraw).
void DrawShipPanel();
void FrameShipBox(bool highlight, int slot);  // of the current player
void ClearShipBoxes(int player, int slot);
void ShowShipFleets(int slot);
void ShowShipWeapons(int slot);
void ShowShipOrigin(SectorCoord origin, int slot);
void ShowRefuelMark(int slot);
void LightWarpGauge(int player, int slot);

}  // namespace zeno
