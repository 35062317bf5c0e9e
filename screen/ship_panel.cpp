#include "screen/ship_panel.h"

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "draw/graphics.h"
#include "screen/colours.h"

namespace zeno {

namespace {

constexpr int kGaugeSegments = 10;

// One horizontal band per player. The bands share their edge lines, so their
// outlines and dividers do not all sit at the same offsets.
struct Band {
  int top, bottom;                // outline; the bar fills inside it
  int dividerTop, dividerBottom;  // the two dividers at x 492 and 558
};
constexpr Band kBands[kMaxPlayers] = {
    {15, 125, 16, 124}, {126, 235, 125, 234}, {235, 345, 235, 344}, {345, 455, 345, 454}};

// The ship names are centred a pixel apart by race to balance their letters.
constexpr int kNameX[kMaxPlayers] = {458, 459, 459, 457};
// The names' prefixes are padded on the left to the longest, "GORREA ".
constexpr size_t kNamePrefixWidth = 7;

// The three value boxes: battle fleets, weapons platforms, origin.
constexpr int kValueBoxes = 3;
constexpr int kValueBoxTop[kValueBoxes] = {44, 74, 104};
constexpr const char* kValueLabel[kValueBoxes] = {"BFLT", "HVWP", "ORIG"};

int Dx(int slot) {
  return 66 * (slot - 1);
}
int Dy(int player) {
  return 110 * (player - 1);
}

void FillSegment(int player, int slot, int n, int left) {
  const int x = Dx(slot), y = Dy(player) - 8 * (n - 1);
  DrawBar(left + x, 114 + y, 443 + x, 120 + y);
}

// Player 4's empty segments reach one pixel further left than lit ones.
int EmptySegmentLeft(int player) {
  return player == 4 ? 432 : 433;
}

void DrawBands(int players) {
  for (int p = 1; p <= players; ++p) {
    const Band& band = kBands[p - 1];
    SetColor(kBlack);
    DrawRectangle(426, band.top, 625, band.bottom);
    SetFillColor(DarkRaceColour(p));
    DrawBar(427, band.top + 1, 624, band.bottom - 1);
    DrawLine(492, band.dividerTop, 492, band.dividerBottom);
    DrawLine(558, band.dividerTop, 558, band.dividerBottom);
  }
}

void DrawBoxFrame(int player, int slot) {
  const int x = Dx(slot), y = Dy(player);
  SetThickLines(true);
  DrawRectangle(428 + x, 18 + y, 490 + x, 123 + y);
  SetThickLines(false);
}

void DrawEmptyGauge(int player, int slot) {
  const int x = Dx(slot), y = Dy(player);
  SetFillColor(kBlack);
  DrawBar(431 + x, 41 + y, 444 + x, 121 + y);
  SetFillColor(kLightGrey);
  for (int n = 1; n <= kGaugeSegments; ++n) FillSegment(player, slot, n, EmptySegmentLeft(player));
}

void DrawGaugeDigits(int player, int slot) {
  const int x = Dx(slot), y = Dy(player);
  for (int n = 1; n <= kGaugeSegments; ++n)
    DrawText(447 + x, 116 + y - 8 * (n - 1), std::to_string(n % 10));
}

void DrawValueBoxes(int player, int slot) {
  const int x = Dx(slot), y = Dy(player);
  SetFillColor(kLightGrey);
  for (int top : kValueBoxTop) {
    DrawRectangle(453 + x, top + y, 488 + x, top + 17 + y);
    DrawBar(454 + x, top + 1 + y, 487 + x, top + 16 + y);
  }
}

void DrawLabels(int player, int slot) {
  const int x = Dx(slot), y = Dy(player);
  SetTextRatio(4, 3, 4, 5);
  for (int b = 0; b < kValueBoxes; ++b) DrawText(472 + x, kValueBoxTop[b] - 6 + y, kValueLabel[b]);
  SetTextRatio(1, 1, 1, 2);
  DrawText(443 + x, 36 + y, "WF");
}

void DrawShipName(int player, int slot) {
  if (player == 2)
    SetTextRatio(1, 1, 3, 2);
  else
    SetTextRatio(5, 4, 3, 2);
  const std::string_view prefix = ShipNamePrefix(player);
  const std::string padding(kNamePrefixWidth - prefix.size(), ' ');
  DrawText(kNameX[player - 1] + Dx(slot), 24 + Dy(player),
           padding + std::string(prefix) + std::string(ShipNumeral(slot)));
}

template <typename F>
void ForEveryBox(int players, F&& f) {
  for (int p = 1; p <= players; ++p)
    for (int s = 1; s <= kShipsWithBoxes; ++s) f(p, s);
}

// A value in box b (0..2) of the current player's box s, in the value style.
void ShowValue(int slot, int box, std::string_view text, uint8_t colour) {
  SetColor(colour);
  SetTextStyle(TextFont::Small, 0);
  SetTextRatio(1, 1, 7, 6);
  DrawText(470 + Dx(slot), kValueBoxTop[box] + 8 + Dy(Game.CurrentPlayer), text);
}

}  // namespace

void DrawShipPanel() {
  const int players = std::min<int>(Game.PlayerCount, kMaxPlayers);
  DrawBands(std::max(players, 2));  // the first two bands are always there
  ForEveryBox(players, [](int p, int s) {
    SetColor(LightRaceColour(p));
    DrawBoxFrame(p, s);
  });
  ForEveryBox(players, DrawEmptyGauge);
  SetColor(kWhite);
  SetTextStyle(TextFont::Small, 1);
  ForEveryBox(players, DrawGaugeDigits);
  SetColor(kBlack);
  ForEveryBox(players, DrawValueBoxes);
  SetColor(kWhite);
  SetTextStyle(TextFont::Small, 0);
  ForEveryBox(players, DrawLabels);
  ForEveryBox(players, DrawShipName);
  SetTextRatio(1, 1, 1, 1);
}

void FrameShipBox(bool highlight, int slot) {
  SetColor(highlight ? kWhite : LightRaceColour(Game.CurrentPlayer));
  DrawBoxFrame(Game.CurrentPlayer, slot);
}

void ClearShipBoxes(int player, int slot) {
  const int x = Dx(slot), y = Dy(player);
  SetFillColor(kLightGrey);
  for (int top : kValueBoxTop) DrawBar(454 + x, top + 1 + y, 487 + x, top + 16 + y);
}

void ShowShipFleets(int slot) {
  ShowValue(slot, 0, std::to_string(CurrentShip(slot).BattleFleets), kBlack);
}

void ShowShipWeapons(int slot) {
  ShowValue(slot, 1, std::to_string(CurrentShip(slot).WeaponsPlatforms), kBlack);
}

void ShowShipOrigin(SectorCoord origin, int slot) {
  ShowValue(slot, 2, Game.SectorAt(origin).Name.Str(), kBlack);
}

void ShowRefuelMark(int slot) {
  ShowValue(slot, 2, "R", DarkRaceColour(Game.CurrentPlayer));
}

void LightWarpGauge(int player, int slot) {
  const int v = Game.Ships[player][slot].WarpTurn;
  if (v == 0) {
    SetFillColor(kLightGrey);
    for (int n = 1; n <= kGaugeSegments; ++n)
      FillSegment(player, slot, n, EmptySegmentLeft(player));
    return;
  }
  // Beyond the gauge's ten steps only the first segment is touched again.
  SetFillColor(LightRaceColour(player));
  FillSegment(player, slot, v >= 2 && v <= kGaugeSegments ? v : 1, 433);
}

}  // namespace zeno
