// Every text of the game screen inside its box: no pixel of a ship name,
// label, value, gauge digit, turn label, turn number, sector panel text or
// message on a frame or line of its box, for two to four players; a ship's
// name untouched by the frame drawn white and back around it; the set-up
// screen's texts on their centres.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/headless/png_writer.h"
#include "screen/colours.h"
#include "screen/galaxy_map.h"
#include "screen/layout.h"
#include "screen/message_line.h"
#include "screen/ship_panel.h"
#include "support/game_screen_fixture.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

using namespace testing;

using testing::RunGame;

struct Rect {
  int x1, y1, x2, y2;  // inclusive
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  Rect Moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
};

// A text, the lines around it (the outer rectangle less the inside) and the
// inside where all of its pixels belong.
struct TextInBox {
  std::string what;
  Rect outer;
  Rect inside;
  uint8_t ink;
};

// A colour no text and no line of the game screen uses: a value box's black
// outline is painted in it before the value is drawn, so that a black digit
// on it would show.
constexpr uint8_t kMarker = kCyan;

std::vector<TextInBox> GameScreenTexts(int players) {
  std::vector<TextInBox> texts = {
      {"TURN", {11, 427, 99, 448}, {14, 430, 96, 445}, kBlack},
      {"turn number", {97, 427, 154, 448}, {100, 430, 151, 445}, kWhite},
      {"sector panel title", {166, 392, 420, 409}, {172, 398, 414, 409}, kWhite},
      {"sector panel items", {166, 410, 420, 454}, {172, 410, 414, 448}, kWhite},
      {"message", {4, 458, 633, 477}, {7, 461, 630, 474}, kWhite},
  };
  for (int p = 1; p <= players; ++p)
    for (int s = 1; s <= 3; ++s) {
      const int dx = 66 * (s - 1), dy = 110 * (p - 1);
      const std::string box = "player " + std::to_string(p) + " box " + std::to_string(s) + ": ";
      auto add = [&](const std::string& what, Rect outer, Rect inside, uint8_t ink) {
        texts.push_back({box + what, outer.Moved(dx, dy), inside.Moved(dx, dy), ink});
      };
      add("ship name", {427, 17, 491, 32}, {430, 20, 488, 32}, kWhite);
      add("WF", {427, 33, 452, 41}, {430, 33, 452, 40}, kWhite);
      add("BFLT", {453, 33, 491, 44}, {453, 33, 488, 43}, kWhite);
      add("HVWP", {453, 61, 491, 74}, {453, 62, 488, 73}, kWhite);
      add("ORIG", {453, 91, 491, 104}, {453, 92, 488, 103}, kWhite);
      for (int n = 1; n <= 10; ++n) {
        const int y = 116 - 8 * (n - 1);
        add("gauge digit " + std::to_string(n % 10), {444, y - 3, 453, y + 3},
            {445, y - 3, 452, y + 3}, kWhite);
      }
      add("battle fleets", {453, 44, 488, 61}, {454, 45, 487, 60}, kBlack);
      add("weapons platforms", {453, 74, 488, 91}, {454, 75, 487, 90}, kBlack);
      add("refuel mark", {453, 104, 488, 121}, {454, 105, 487, 120}, DarkRaceColour(p));
    }
  return texts;
}

class TextPlacementTest : public GameScreenTest {
 protected:
  // The whole game screen with the widest figures in every box.
  static void DrawGameScreen(int players) {
    SetUpGame(players);
    Game.TurnNumber = 8888;
    DrawGalaxyScreen();
    Game.CurrentPlayer = 1;
    DrawTurnBox();
    Sector& home = Game.SectorAt(HomeSectorOf(players, 1));
    home.BattleFleets = home.WeaponsPlatforms = home.DefenseBases = 65535;
    home.ResourceLevel = home.ProductionLevel = 10;
    ShowSectorPanel(home.Coord());
    ShowMessage("GAME PHASE:  E[X]IT  [N]EW GAME  [R]ESTORE  [S]AVE  [T]OGGLE SOUND  [D]ONE");
    for (int p = 1; p <= players; ++p) {
      Game.CurrentPlayer = static_cast<uint8_t>(p);
      for (int s = 1; s <= 3; ++s) {
        const int dx = 66 * (s - 1), dy = 110 * (p - 1);
        Game.Ships[p][s].BattleFleets = 65535;
        Game.Ships[p][s].WeaponsPlatforms = 65535;
        SetColor(kMarker);
        for (int top : {44, 74, 104}) DrawRectangle(453 + dx, top + dy, 488 + dx, top + 17 + dy);
        ShowShipFleets(s);
        ShowShipWeapons(s);
        ShowRefuelMark(s);
      }
    }
  }
};

TEST_F(TextPlacementTest, NoTextPixelLiesOnALineOfItsBox) {
  for (int players = 2; players <= 4; ++players) {
    SetUp();
    DrawGameScreen(players);
    for (const TextInBox& text : GameScreenTexts(players)) {
      SCOPED_TRACE(::testing::Message() << players << " players, " << text.what);
      int inside = 0, onLines = 0;
      for (int y = text.outer.y1; y <= text.outer.y2; ++y)
        for (int x = text.outer.x1; x <= text.outer.x2; ++x)
          if (Px(x, y) == text.ink) {
            if (text.inside.Contains(x, y))
              ++inside;
            else
              ++onLines;
          }
      EXPECT_GT(inside, 3) << "the text is drawn";
      EXPECT_EQ(onLines, 0);
    }
  }
}

struct Shot {
  RgbImage image;
  uint32_t At(int x, int y) const { return image.pixels[static_cast<size_t>(y) * image.width + x]; }
};

Shot Screenshot(const std::string& keys) {
  auto run = RunGame({.keys = keys, .extraArgs = {"--screenshot", "shot.png"}});
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  Shot shot;
  EXPECT_TRUE(ReadPng((run.dir / "shot.png").string(), shot.image)) << keys;
  return shot;
}

// Terran ship 1's box from its frame's top to below its name.
std::vector<uint32_t> NameOfFirstShip(const Shot& shot) {
  std::vector<uint32_t> out;
  for (int y = 17; y <= 32; ++y)
    for (int x = 427; x <= 491; ++x) out.push_back(shot.At(x, y));
  return out;
}

// The launch phase, the ship query and the landing frame a ship white while
// they deal with it and put its own frame back: the name stays whole.
TEST(TextPlacement, ShipNameStaysWholeAfterItsFrameIsRedrawn) {
  const std::string launchDialog = "xNN2DDL1k{RIGHT}{ENTER}30{ENTER}0{ENTER}";
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"launch", launchDialog + " k"},
      {"abort", launchDialog + "Ak"},
      {"ship query", launchDialog + " QS1k"},
      {"landing", launchDialog + " Dk"},
  };
  const std::vector<uint32_t> fresh = NameOfFirstShip(Screenshot("xNN2D"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameOfFirstShip(Screenshot(c.keys)), fresh);
  }
}

// The set-up screen's title, version and prompts stay centred on their
// points within 2 pixels: the middle of each one's ink, which is what a step
// of the set-up adds to the screen in its colour.
TEST(TextPlacement, SetUpTextsStayOnTheirCentres) {
  struct Case {
    const char* what;
    std::string before, after;  // keys; the text is what `after` adds to `before`'s screen
    uint32_t colour;
    int top, bottom;  // rows to look in
    double x;         // the middle of its ink
    int y;            // its centre line
  };
  // Every text is centred on x 319; where one ends in a blank, its ink lies
  // half a blank (16 units of 2/7 pixel) further left.
  const double centre = 319, endingInABlank = 319 - 16.0 / 7;
  const uint32_t white = kStandardColours[15], yellow = kStandardColours[14];
  const Case cases[] = {
      {"title", "", "x", white, 5, 75, centre, 40},
      {"version", "", "x", white, 76, 115, centre, 94},
      {"sound prompt", "", "x", yellow, 116, 474, centre, 125},
      {"restore prompt", "x", "xN", yellow, 5, 474, centre, 135},
      {"players prompt", "xN", "xNN", yellow, 5, 474, endingInABlank, 145},
      {"refusal", "xNN", "xNN7", yellow, 5, 474, centre, 155},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Shot before = Screenshot(c.before), after = Screenshot(c.after);
    int top = 480, bottom = -1, left = 640, right = -1;
    for (int y = c.top; y <= c.bottom; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool added = after.At(x, y) == c.colour &&
                           (before.image.height != 480 || before.At(x, y) != c.colour);
        if (!added) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    ASSERT_GE(bottom, top);
    EXPECT_NEAR((top + bottom) / 2.0, c.y, 2);
    EXPECT_NEAR((left + right) / 2.0, c.x, 2);
  }
}

}  // namespace
}  // namespace zeno
