/*
 * Checks the ship panel pixel by pixel: a band for each player in play, holding three ship boxes
 * with a frame, a warp gauge and three value boxes. The tests set up a game and draw the panel,
 * then change ship records or the current player, call one drawing routine and read the screen
 * back. Coordinates are written for player 1's first box and shifted by Dx and Dy to reach the
 * others. Where a routine must undo its own drawing, a copy of the box taken beforehand is
 * compared with the box afterwards.
 */
#include "screen/ship_panel.h"

#include <gtest/gtest.h>

#include "screen/colours.h"
#include "support/game_screen_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Slots count from 1, so slot 3 gives 132. A box is 65 pixels wide (427 to 491) and the step is
// 66, which leaves one column between boxes for the divider at x 492 or 558.
int Dx(int slot) {
  return 66 * (slot - 1);
}
// Players count from 1 as well: player 4's boxes lie 330 pixels below player 1's.
int Dy(int player) {
  return 110 * (player - 1);
}
// Middle of gauge segment n of box s of player p.
int SegmentX(int s) {
  // This column lies left of the segment's digit (x 445 to 450), so a sample here reads the
  // segment's own colour.
  return 438 + Dx(s);
}
// Segments count upwards from the bottom: for player 1, segment 1 is at y 117 and segment 10 at y
// 45.
int SegmentY(int p, int n) {
  return 117 + Dy(p) - 8 * (n - 1);
}

class ShipPanelTest : public GameScreenTest {
 protected:
  void DrawPanel(int players) {
    SetUpGame(players);
    DrawShipPanel();
  }
  // The pixels of box s of player p, frame included.
  static std::vector<uint8_t> Box(int p, int s) {
    // Pixels are gathered row by row, 108 rows of 65, so two copies of the same box can be
    // compared directly with ==.
    std::vector<uint8_t> out;
    for (int y = 17 + Dy(p); y <= 124 + Dy(p); ++y)
      for (int x = 427 + Dx(s); x <= 491 + Dx(s); ++x) out.push_back(Px(x, y));
    return out;
  }
};

// The races' dark colours (the bands) and light ones (frames, lit segments).
constexpr uint8_t kDark[] = {kBlue, kRed, kMagenta, kGreen};
constexpr uint8_t kLight[] = {kLightBlue, kLightRed, kLightMagenta, kLightGreen};

TEST_F(ShipPanelTest, OneBandPerPlayerInPlayAndNothingBelow) {
  struct Band {
    int top, bottom, dividerTop, dividerBottom;
  };
  const Band bands[] = {
      {15, 125, 16, 124}, {126, 235, 125, 234}, {235, 345, 235, 344}, {345, 455, 345, 454}};
  for (int players = 2; players <= 4; ++players) {
    SCOPED_TRACE(::testing::Message() << players << " players");
    // Googletest runs SetUp once per test, so the loop calls it itself before each player count.
    SetUp();
    DrawPanel(players);
    for (int p = 1; p <= players; ++p) {
      SCOPED_TRACE(::testing::Message() << "band " << p);
      const Band& b = bands[p - 1];
      const int mid = (b.top + b.bottom) / 2;
      const std::vector<Pixel> pixels = {
          {426, mid, kBlack, "outline, left"},
          {625, mid, kBlack, "outline, right"},
          {500, b.top, kBlack, "outline, top"},
          {500, b.bottom, kBlack, "outline, bottom"},
          {624, b.top + 1, kDark[p - 1], "the bar, top right"},
          {624, b.bottom - 1, kDark[p - 1], "the bar, bottom right"},
          {492, b.dividerTop, kBlack, "divider at x 492, top"},
          {492, b.dividerBottom, kBlack, "divider at x 492, bottom"},
          {492, mid, kBlack, "divider at x 492"},
          {558, b.dividerTop, kBlack, "divider at x 558, top"},
          {558, b.dividerBottom, kBlack, "divider at x 558, bottom"},
          {558, mid, kBlack, "divider at x 558"},
      };
      ExpectPixels(ScreenPicture(), pixels);
    }
    // With two players this is 235, so the area from 236 down must be plain background; a third
    // band drawn by mistake would show there.
    const int lastLine = bands[players - 1].bottom;
    const std::vector<Area> areas = {
        {426, lastLine + 1, 639, 479, kLightGrey, kAll, "background below the last band"},
        {626, 0, 639, 479, kLightGrey, kAll, "background right of the panel"},
    };
    ExpectAreas(ScreenPicture(), areas);
  }
}

TEST_F(ShipPanelTest, BoxesHaveFramesGaugesValueBoxesAndTexts) {
  DrawPanel(4);
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 3; ++s) {
      SCOPED_TRACE(::testing::Message() << "player " << p << " box " << s);
      // Offsets from the first box, player 1's ship 1.
      const int x = Dx(s), y = Dy(p);
      const uint8_t frame = kLight[p - 1];
      std::vector<Pixel> pixels = {
          {427 + x, 70 + y, frame, "frame, left side"},
          {428 + x, 70 + y, frame, "frame, left side"},
          {429 + x, 70 + y, frame, "frame, left side"},
          {489 + x, 70 + y, frame, "frame, right side"},
          {490 + x, 70 + y, frame, "frame, right side"},
          {491 + x, 70 + y, frame, "frame, right side"},
          {460 + x, 122 + y, frame, "frame, bottom"},
          {460 + x, 123 + y, frame, "frame, bottom"},
          {460 + x, 124 + y, frame, "frame, bottom"},
          {431 + x, 41 + y, kBlack, "gauge field, top left"},
          {444 + x, 121 + y, kBlack, "gauge field, bottom right"},
      };
      std::vector<Area> areas = {
          {437 + x, 32 + y, 449 + x, 39 + y, kWhite, MoreThan(0), "WF"},
          {432 + x, 20 + y, 486 + x, 29 + y, kWhite, MoreThan(10), "the ship's name"},
      };
      // Top lines of the three value boxes. The outline runs at x 453 and 488, so the area checked
      // for emptiness, 454 to 487, leaves it out.
      for (int top : {44, 74, 104}) {
        pixels.push_back({453 + x, top + 8 + y, kBlack, "value box outline, left"});
        pixels.push_back({488 + x, top + 17 + y, kBlack, "value box outline, bottom right"});
        areas.push_back(
            {454 + x, top + 1 + y, 487 + x, top + 16 + y, kLightGrey, kAll, "an empty value box"});
        areas.push_back(
            {456 + x, top - 9 + y, 488 + x, top - 3 + y, kWhite, MoreThan(0), "its label"});
      }
      // Segment n of the gauge has its middle at y 117 - 8 (n - 1); player 4's
      // empty segments reach one pixel further left.
      for (int n = 1; n <= 10; ++n) {
        const int segment = 117 - 8 * (n - 1) + y;
        pixels.push_back({438 + x, segment, kLightGrey, "an empty segment"});
        pixels.push_back({443 + x, segment + 3, kLightGrey, "an empty segment's corner"});
        pixels.push_back({438 + x, segment - 4, kBlack, "the gap above a segment"});
        pixels.push_back(
            {432 + x, segment, p == 4 ? kLightGrey : kBlack, "left of an empty segment"});
        areas.push_back(
            {445 + x, segment - 2, 450 + x, segment + 1, kWhite, MoreThan(0), "its digit"});
      }
      ExpectPixels(ScreenPicture(), pixels);
      ExpectAreas(ScreenPicture(), areas);
    }
}

TEST_F(ShipPanelTest, WarpGaugeLightsOneSegmentPerTurnAndResets) {
  DrawPanel(4);
  for (int p : {1, 4}) {
    const int s = p == 1 ? 3 : 2;
    const std::vector<uint8_t> fresh = Box(p, s);
    Mothership& ship = Game.Ships[p][s];
    auto lit = [&](int n) { return Px(SegmentX(s), SegmentY(p, n)) == kLight[p - 1]; };
    // WarpTurn rises one at a time because each call lights a single segment and leaves the
    // earlier ones lit; the growing bar comes from the series of calls.
    for (int v = 1; v <= 5; ++v) {
      ship.WarpTurn = static_cast<uint8_t>(v);
      LightWarpGauge(p, s);
      for (int n = 1; n <= 10; ++n) EXPECT_EQ(lit(n), n <= v) << "warp " << v << " segment " << n;
    }
    EXPECT_EQ(Px(433 + Dx(s), SegmentY(p, 3)), kLight[p - 1]);
    // A lit segment starts at x 433 for both players, so player 4's wider empty segment still
    // shows light grey at 432.
    EXPECT_EQ(Px(432 + Dx(s), SegmentY(p, 3)), p == 4 ? kLightGrey : kBlack);
    ship.WarpTurn = 0;
    LightWarpGauge(p, s);
    EXPECT_EQ(Box(p, s), fresh) << "player " << p;

    struct Case {
      int warp;
      int segment;
    };
    // Each case starts from an emptied gauge, so just one segment may be lit: warp 10 lights
    // segment 10 alone, while 11 and 12 both light segment 1.
    for (Case c : {Case{12, 1}, Case{11, 1}, Case{10, 10}, Case{2, 2}, Case{1, 1}}) {
      ship.WarpTurn = 0;
      LightWarpGauge(p, s);
      ship.WarpTurn = static_cast<uint8_t>(c.warp);
      LightWarpGauge(p, s);
      for (int n = 1; n <= 10; ++n) EXPECT_EQ(lit(n), n == c.segment) << "warp " << c.warp;
    }
  }
}

TEST_F(ShipPanelTest, FrameShowsWhiteWhileTheShipIsDealtWith) {
  DrawPanel(3);
  // FrameShipBox takes only the slot; the band comes from CurrentPlayer, so this must be set
  // first.
  Game.CurrentPlayer = 3;
  const int x = Dx(2), y = Dy(3);
  FrameShipBox(true, 2);
  for (int d : {-1, 0, 1}) EXPECT_EQ(Px(428 + x + d, 70 + y), kWhite);
  EXPECT_EQ(Px(428 + Dx(1), 70 + y), kLightMagenta) << "other boxes keep their frames";
  FrameShipBox(false, 2);
  for (int d : {-1, 0, 1}) EXPECT_EQ(Px(428 + x + d, 70 + y), kLightMagenta);
  // Thin lines again afterwards.
  SetColor(kWhite);
  DrawLine(10, 10, 10, 30);
  EXPECT_EQ(Px(9, 20), kLightGrey);
  EXPECT_EQ(Px(11, 20), kLightGrey);
}

TEST_F(ShipPanelTest, ValuesGoIntoTheirBoxesAndClearingRestoresThem) {
  DrawPanel(2);
  Game.CurrentPlayer = 2;
  const int s = 2, x = Dx(s), y = Dy(2);
  const std::vector<uint8_t> fresh = Box(2, s);
  Mothership& ship = Game.Ships[2][s];
  ship.BattleFleets = 4990;
  ship.WeaponsPlatforms = 65535;
  // Counts pixels inside the outline only, so black found here belongs to a value and not to the
  // box's border.
  auto ink = [&](int top, uint8_t colour) {
    return CountColour(454 + x, top + 1 + y, 487 + x, top + 16 + y, colour);
  };
  ShowShipFleets(s);
  EXPECT_GT(ink(44, kBlack), 10);
  EXPECT_EQ(ink(74, kBlack), 0);
  ShowShipWeapons(s);
  EXPECT_GT(ink(74, kBlack), 10);
  EXPECT_EQ(ink(104, kBlack), 0);
  ShowShipOrigin({5, 5, 3}, s);
  EXPECT_GT(ink(104, kBlack), 10);

  // Clearing has to come before the refuel mark, which goes into the same box as the origin;
  // otherwise the origin's black pixels would still be counted below.
  ClearShipBoxes(2, s);
  EXPECT_EQ(Box(2, s), fresh);

  ShowRefuelMark(s);
  EXPECT_GT(ink(104, kRed), 5);
  EXPECT_EQ(ink(104, kBlack), 0);
  EXPECT_EQ(ink(44, kRed) + ink(74, kRed), 0);
  // The value centred on (470, 112) of the box.
  int sumX = 0, n = 0;
  for (int yy = 105 + y; yy <= 120 + y; ++yy)
    for (int xx = 454 + x; xx <= 487 + x; ++xx)
      if (Px(xx, yy) == kRed) sumX += xx, ++n;
  EXPECT_NEAR(static_cast<double>(sumX) / n, 470 + x, 1.5);
}

}  // namespace
}  // namespace zeno
