/*
 * Paints the fixed frames of the screen in absolute pixels and, inside them, the parts that
 * change: the turn number and one sector's figures. DrawStaticFrames has to come first, since its
 * fills cover the areas that DrawTurnBox and ShowSectorPanel paint into. Colour, font, text ratio
 * and justification are shared drawing state that carries over from one call to the next.
 */
#include "screen/layout.h"

#include <array>
#include <string>

#include "core/game_state.h"
#include "draw/graphics.h"
#include "screen/colours.h"

namespace zeno {

namespace {

// The banner slot, shared by the banner and the sector panel.
constexpr int kSlotLeft = 172;
constexpr int kSlotTop = 398;
constexpr int kSlotRight = 414;
constexpr int kSlotBottom = 448;

// Players count from 1, so 0 or a number past kMaxPlayers means that no player's colour applies.
bool PlayerIsCurrent() {
  return Game.CurrentPlayer >= 1 && Game.CurrentPlayer <= kMaxPlayers;
}

struct Line {
  int x1, y1, x2, y2;
};

// A box of a black outline, a dark grey rim and a black inner outline 5 pixels
// in, with black bevel lines across the rim's corners.
void DrawFramedBox(int x1, int y1, int x2, int y2, const std::array<Line, 4>& bevels) {
  SetColor(kBlack);
  DrawRectangle(x1, y1, x2, y2);
  SetFillColor(kDarkGrey);
  DrawBar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // Still black, as the fill colour is set apart from the line colour. For the title box, 5..160
  // by 392..454 gives an inner outline of 10..155 by 397..449.
  DrawRectangle(x1 + 5, y1 + 5, x2 - 5, y2 - 5);
  for (const Line& l : bevels) DrawLine(l.x1, l.y1, l.x2, l.y2);
}

void DrawTitleBox() {
  DrawFramedBox(
      5, 392, 160, 454,
      {{{5, 392, 10, 397}, {5, 454, 10, 449}, {155, 449, 160, 454}, {160, 392, 155, 397}}});
  SetFillColor(kBlack);
  DrawBar(11, 398, 154, 448);

  SetColor(kWhite);
  SetTextStyle(TextFont::SansSerif, 0);
  SetTextRatio(11, 15, 9, 8);
  DrawText(86, 408, "ZENOSPHERE!");
}

// Must follow DrawTitleBox, whose black fill of 11..154 by 398..448 would otherwise cover both
// boxes.
void DrawTurnBoxes() {
  SetThickLines(true);
  SetColor(kLightGrey);
  DrawRectangle(12, 428, 98, 447);
  DrawRectangle(98, 428, 153, 447);
  SetFillColor(kDarkGrey);
  DrawBar(14, 430, 96, 445);
  // DrawBannerFrame and DrawMessageLineFrame set no line width, so thick lines left on would carry
  // into them.
  SetThickLines(false);

  SetColor(kBlack);
  SetTextStyle(TextFont::SansSerif, 0);
  SetTextRatio(4, 4, 4, 8);
  DrawText(56, 435, "TURN");
}

void DrawBannerFrame() {
  DrawFramedBox(
      166, 392, 420, 454,
      {{{166, 392, 171, 397}, {415, 449, 420, 454}, {415, 397, 420, 392}, {166, 454, 171, 449}}});
}

// Three outlines, each a pixel inside the last, leave 7..630 by 461..474 free, exactly the bar
// that ClearMessageLine fills.
void DrawMessageLineFrame() {
  SetColor(kBlack);
  DrawRectangle(4, 458, 633, 477);
  SetColor(kDarkGrey);
  DrawRectangle(5, 459, 632, 476);
  SetColor(kBlack);
  DrawRectangle(6, 460, 631, 475);
}

// Sector panel items: a label and its value, left end and centre line.
struct PanelItem {
  int x, y;
  const char* label;
  std::string (*value)(const Sector&);
};

const std::array<PanelItem, 6> kPanelItems = {{
    {176, 418, "BATTLE FLEETS: ", [](const Sector& s) { return std::to_string(s.BattleFleets); }},
    {305, 418, "  RESOURCE LVL: ", [](const Sector& s) { return std::to_string(s.ResourceLevel); }},
    {176, 429,
     "HEAVY WEAPONS: ", [](const Sector& s) { return std::to_string(s.WeaponsPlatforms); }},
    {306, 429,
     "PRODUCTION LVL: ", [](const Sector& s) { return std::to_string(s.ProductionLevel); }},
    {176, 440, "DEFENSE BASES: ", [](const Sector& s) { return std::to_string(s.DefenseBases); }},
    {305, 440, "  CURRENT PROD: ", [](const Sector& s) { return s.ProductionCode.Str(); }},
}};

}  // namespace

void DrawStaticFrames() {
  DrawTitleBox();
  DrawTurnBoxes();
  DrawBannerFrame();
  DrawMessageLineFrame();
}

void DrawTurnBox() {
  SetFillColor(PlayerIsCurrent() ? DarkRaceColour(Game.CurrentPlayer) : kBlack);
  // Two pixels inside the right-hand box of DrawTurnBoxes, so a repaint leaves its outline intact.
  DrawBar(100, 430, 151, 445);
  // The box holds four digits; a longer number loses its last ones.
  const std::string turn = std::to_string(Game.TurnNumber).substr(0, 4);
  SetColor(kWhite);
  SetTextStyle(TextFont::SansSerif, 0);
  SetTextRatio(3, 4, 7, 16);
  DrawText(127, 436, turn);
  SetTextStyle(TextFont::Small, 0);
  SetTextRatio(1, 1, 1, 1);
}

void ShowSectorPanel(SectorCoord at) {
  const Sector& sector = Game.SectorAt(at);
  const bool neutral = sector.Owner == kNeutral;
  SetFillColor(neutral ? kYellow : DarkRaceColour(PlayerOfOwner(sector.Owner)));
  // Fills just inside the banner's inner outline of 171..415 by 397..449, wiping whatever the slot
  // showed before.
  DrawBar(kSlotLeft, kSlotTop, kSlotRight, kSlotBottom);
  SetColor(neutral ? kBlack : kWhite);

  SetTextJustify(HJustify::Centre, VJustify::Centre);
  SetTextStyle(TextFont::SansSerif, 0);
  SetTextRatio(11, 20, 5, 12);
  DrawText(298, 403, "INTELLIGENCE: SECTOR " + sector.Name.Str());

  SetTextJustify(HJustify::Left, VJustify::Centre);
  SetTextStyle(TextFont::Small, 0);
  SetTextRatio(1, 1, 7, 6);
  for (const PanelItem& item : kPanelItems)
    DrawText(item.x, item.y, item.label + item.value(sector));

  // DrawTitleBox and DrawTurnBox set no justification of their own, so centring is put back here
  // for text drawn later.
  SetTextJustify(HJustify::Centre, VJustify::Centre);
  SetColor(kWhite);
}

}  // namespace zeno
