// The star chart: the whole-screen redraw, the sector points and the marks
// drawn on sectors (dot, home ring, cursor ring, route line).
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace zeno {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Clears the screen and draws every fixed part of the game screen; no sector marks.
void DrawGalaxyScreen();
ScreenPoint SectorScreenPos(SectorCoord sector);
void DrawSectorDot(SectorCoord sector);
void DrawHomeRing(SectorCoord sector);  // in the current drawing colour
void HighlightSector(SectorCoord sector);
void UnhighlightSector(SectorCoord sector);
void DrawRouteLine(int x1, int y1, int x2, int y2);

// A new game's or a restored game's marks: every dot, and the home ring of
// every living player's starting home.
void DrawAllSectorMarks();

}  // namespace zeno
