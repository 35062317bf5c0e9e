// The star chart: the whole-screen redraw, the sector points and the marks
// drawn on sectors (dot, home ring, cursor ring, route line).
#pragma once

#include <cstdint>

namespace zeno {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Clears the screen and draws every fixed part of the game screen; no sector marks.
void DrawGalaxyScreen();
ScreenPoint SectorScreenPos(int row, int column, int level);
// Map colour of an owner code: "t" 9, "g" 12, "o" 13, "c" 2, "n" 14.
uint8_t MapColour(char owner);
void DrawSectorDot(int row, int column, int level);
void DrawHomeRing(int row, int column, int level);  // in the current drawing colour
void HighlightSector(int row, int column, int level);
void UnhighlightSector(int row, int column, int level);
void DrawRouteLine(int x1, int y1, int x2, int y2);

// A new game's or a restored game's marks: every dot, and the home ring of
// every living player's starting home.
void DrawAllSectorMarks();

}  // namespace zeno
