/*
 * Paints the star chart from fixed tables of pixel positions. The whole-screen redraw clears the
 * sector marks along with everything else, so DrawAllSectorMarks has to follow it to bring back
 * dots and home rings. Marks on sectors find their centre through SectorScreenPos. The cursor ring
 * and the home ring are the same circle, so taking the cursor away means repainting that circle in
 * the right colour. The current drawing colour is shared state, and several of these functions
 * leave it changed.
 */
#include "screen/galaxy_map.h"

#include <string>

#include "core/game_state.h"
#include "draw/graphics.h"
#include "screen/colours.h"
#include "screen/layout.h"
#include "screen/ship_panel.h"

namespace zeno {

namespace {

// Hand-placed points of the sectors, by level, row and column. Every ring
// drawn around a point stays inside its grid cell and clear of every other
// sector's marks, so painting a ring over in black touches nothing else.
constexpr ScreenPoint kSectorPoints[kLevels][kRows][kColumns] = {
    {
        {{45, 45}, {115, 65}, {200, 55}, {300, 35}, {375, 45}},
        {{75, 135}, {150, 120}, {210, 133}, {270, 140}, {345, 125}},
        {{65, 175}, {135, 190}, {200, 213}, {268, 200}, {340, 215}},
        {{70, 250}, {140, 260}, {230, 243}, {280, 260}, {350, 285}},
        {{42, 350}, {160, 345}, {233, 315}, {270, 340}, {370, 347}},
    },
    {
        {{70, 55}, {150, 55}, {220, 75}, {265, 65}, {365, 75}},
        {{40, 110}, {135, 140}, {200, 103}, {295, 110}, {375, 145}},
        {{50, 195}, {155, 210}, {230, 195}, {290, 200}, {370, 180}},
        {{75, 285}, {120, 250}, {195, 275}, {300, 275}, {380, 255}},
        {{80, 330}, {130, 335}, {223, 355}, {310, 320}, {340, 327}},
    },
    {
        {{55, 75}, {120, 35}, {230, 45}, {310, 70}, {355, 35}},
        {{50, 150}, {120, 110}, {235, 123}, {300, 145}, {385, 115}},
        {{70, 205}, {115, 215}, {190, 185}, {305, 185}, {378, 217}},
        {{55, 275}, {140, 283}, {235, 285}, {310, 245}, {350, 245}},
        {{47, 320}, {150, 315}, {203, 335}, {297, 340}, {365, 315}},
    },
};

// Level 1 sectors look nearest, level 3 farthest.
constexpr int kDotRadius[kLevels] = {6, 4, 2};
// Each ring is 3 or 4 pixels larger in radius than its level's dot, so repainting a ring leaves
// the dot whole.
constexpr int kRingRadius[kLevels] = {10, 8, 5};

// Four lines each way cut the field into five columns and five rows.
constexpr int kGridX[] = {97, 174, 250, 326};
constexpr int kGridY[] = {90, 160, 230, 300};

// Grid numbers: rows 1..5 beside the frame, columns 1..5 above and below it.
constexpr int kRowNumberY[kRows] = {55, 125, 195, 265, 335};
constexpr int kColumnNumberX[kColumns] = {59, 136, 213, 289, 366};

void DrawMapFrame() {
  SetColor(kBlack);
  DrawRectangle(15, 15, 408, 376);
  SetFillColor(kDarkGrey);
  DrawBar(16, 16, 407, 375);
  SetFillColor(kBlack);
  // Drawn after the grey bar, this leaves a grey band six pixels wide, x 16..21 on the left.
  DrawBar(22, 22, 401, 369);
  DrawLine(16, 16, 22, 22);
  DrawLine(401, 22, 408, 15);
  DrawLine(15, 376, 22, 369);
  DrawLine(401, 369, 408, 376);
}

void DrawGrid() {
  SetColor(kDarkGrey);
  for (int x : kGridX) DrawLine(x, 22, x, 369);
  for (int y : kGridY) DrawLine(22, y, 401, y);
}

void DrawGridNumbers() {
  SetColor(kBlack);
  SetTextStyle(TextFont::Bitmap, 1);
  SetTextJustify(HJustify::Centre, VJustify::Centre);
  for (int r = 1; r <= kRows; ++r) {
    const std::string digit = std::to_string(r);
    DrawText(9, kRowNumberY[r - 1], digit);
    DrawText(414, kRowNumberY[r - 1], digit);
  }
  for (int c = 1; c <= kColumns; ++c) {
    const std::string digit = std::to_string(c);
    const int x = kColumnNumberX[c - 1];
    DrawText(x, c == 1 ? 9 : 10, digit);
    DrawText(x, c == 1 ? 384 : 382, digit);
  }
}

void DrawRing(SectorCoord sector) {
  const ScreenPoint at = SectorScreenPos(sector);
  DrawCircle(at.x, at.y, kRingRadius[sector.Level - 1]);
}

}  // namespace

void DrawGalaxyScreen() {
  ClearScreen();
  DrawMapFrame();
  DrawGrid();
  DrawGridNumbers();
  DrawShipPanel();
  DrawStaticFrames();
}

ScreenPoint SectorScreenPos(SectorCoord sector) {
  // Coordinates count from 1, the table from 0: level 1, row 2, column 3 gives (210, 133).
  return kSectorPoints[sector.Level - 1][sector.Row - 1][sector.Column - 1];
}

void DrawSectorDot(SectorCoord sector) {
  const uint8_t colour = MapColour(Game.SectorAt(sector).Owner);
  // Only the line colour is put back afterwards; the fill colour stays the dot's.
  const uint8_t before = GetColor();
  const ScreenPoint at = SectorScreenPos(sector);
  SetColor(colour);
  SetFillColor(colour);
  DrawFilledDisc(at.x, at.y, kDotRadius[sector.Level - 1]);
  SetColor(before);
}

void DrawHomeRing(SectorCoord sector) {
  DrawRing(sector);
}

void HighlightSector(SectorCoord sector) {
  SetColor(kWhite);
  DrawRing(sector);
}

void UnhighlightSector(SectorCoord sector) {
  // Around a living player's starting home the home ring comes back, whoever
  // owns the sector now; everywhere else the ring is painted over in black.
  const int home = LivingPlayerAtHome(sector);
  SetColor(home != 0 ? LightRaceColour(home) : kBlack);
  DrawRing(sector);
}

void DrawRouteLine(int x1, int y1, int x2, int y2) {
  // Exclusive-or lets a second call with the same ends and the same current player remove the
  // line. For player 1 the colour is 9 ^ 7 = 14, and over black 14 ^ 7 shows 9.
  SetWriteMode(WriteMode::Xor);
  SetColor(RouteColour(Game.CurrentPlayer));
  DrawLine(x1, y1, x2, y2);
  // Later drawing relies on plain copying, so the mode must not stay exclusive-or.
  SetWriteMode(WriteMode::Copy);
  SetColor(kWhite);
}

void DrawAllSectorMarks() {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) DrawSectorDot(MakeCoord(r, c, l));
  for (int p = 1; p <= Game.PlayerCount && p <= kMaxPlayers; ++p) {
    if (Game.PlayerStatus[p] != kPlayerAlive) continue;
    const SectorCoord home = HomeSectorOf(Game.PlayerCount, p);
    // DrawHomeRing sets no colour itself, so this has to come first.
    SetColor(LightRaceColour(p));
    DrawHomeRing(home);
  }
}

}  // namespace zeno
