#include "ui/ship_panel.h"

#include <gtest/gtest.h>

#include "support/game_screen_fixture.h"
#include "ui/colours.h"

namespace zeno {
namespace {

using namespace testing;

int Dx(int slot) {
  return 66 * (slot - 1);
}
int Dy(int player) {
  return 110 * (player - 1);
}
// Middle of gauge segment n of box s of player p.
int SegmentX(int s) {
  return 438 + Dx(s);
}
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
    std::vector<uint8_t> out;
    for (int y = 17 + Dy(p); y <= 124 + Dy(p); ++y)
      for (int x = 427 + Dx(s); x <= 491 + Dx(s); ++x) out.push_back(Px(x, y));
    return out;
  }
};

TEST_F(ShipPanelTest, OneBandPerPlayerInPlayAndNothingBelow) {
  struct Band {
    int top, bottom, dividerTop, dividerBottom;
  };
  const Band bands[] = {
      {15, 125, 16, 124}, {126, 235, 125, 234}, {235, 345, 235, 344}, {345, 455, 345, 454}};
  for (int players = 2; players <= 4; ++players) {
    SetUp();
    DrawPanel(players);
    for (int p = 1; p <= players; ++p) {
      const Band& b = bands[p - 1];
      const int mid = (b.top + b.bottom) / 2;
      EXPECT_EQ(Px(426, mid), kBlack);
      EXPECT_EQ(Px(625, mid), kBlack);
      EXPECT_EQ(Px(500, b.top), kBlack);
      EXPECT_EQ(Px(500, b.bottom), kBlack);
      EXPECT_EQ(Px(624, b.top + 1), DarkRaceColour(p)) << "band " << p;
      EXPECT_EQ(Px(624, b.bottom - 1), DarkRaceColour(p)) << "band " << p;
      for (int x : {492, 558}) {
        EXPECT_EQ(Px(x, b.dividerTop), kBlack) << "divider " << x << " of band " << p;
        EXPECT_EQ(Px(x, b.dividerBottom), kBlack) << "divider " << x << " of band " << p;
        EXPECT_EQ(Px(x, mid), kBlack);
      }
    }
    const int lastLine = bands[players - 1].bottom;
    EXPECT_EQ(CountColour(426, lastLine + 1, 639, 479, kLightGrey), 214 * (479 - lastLine))
        << players << " players";
    EXPECT_EQ(CountColour(626, 0, 639, 479, kLightGrey), 14 * 480);
  }
}

TEST_F(ShipPanelTest, BoxesHaveFramesGaugesValueBoxesAndTexts) {
  DrawPanel(4);
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 3; ++s) {
      const int x = Dx(s), y = Dy(p);
      SCOPED_TRACE(::testing::Message() << "player " << p << " box " << s);
      for (int d : {-1, 0, 1}) {  // 3 pixels wide
        EXPECT_EQ(Px(428 + x + d, 70 + y), LightRaceColour(p));
        EXPECT_EQ(Px(490 + x + d, 70 + y), LightRaceColour(p));
        EXPECT_EQ(Px(460 + x, 123 + y + d), LightRaceColour(p));
      }
      EXPECT_EQ(Px(431 + x, 41 + y), kBlack);
      EXPECT_EQ(Px(444 + x, 121 + y), kBlack);
      for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(Px(SegmentX(s), SegmentY(p, n)), kLightGrey) << "segment " << n;
        EXPECT_EQ(Px(443 + x, SegmentY(p, n) + 3), kLightGrey) << "segment " << n;
        EXPECT_EQ(Px(SegmentX(s), SegmentY(p, n) - 4), kBlack) << "gap above " << n;
        EXPECT_EQ(Px(432 + x, SegmentY(p, n)), p == 4 ? kLightGrey : kBlack) << "segment " << n;
        EXPECT_GT(CountColour(445 + x, SegmentY(p, n) - 2, 450 + x, SegmentY(p, n) + 1, kWhite), 0)
            << "digit " << n;
      }
      for (int top : {44, 74, 104}) {
        EXPECT_EQ(Px(453 + x, top + 8 + y), kBlack);
        EXPECT_EQ(Px(488 + x, top + 17 + y), kBlack);
        EXPECT_EQ(CountColour(454 + x, top + 1 + y, 487 + x, top + 16 + y, kLightGrey), 34 * 16);
        EXPECT_GT(CountColour(456 + x, top - 9 + y, 488 + x, top - 3 + y, kWhite), 0) << "label";
      }
      EXPECT_GT(CountColour(437 + x, 32 + y, 449 + x, 39 + y, kWhite), 0) << "WF";
      EXPECT_GT(CountColour(432 + x, 20 + y, 486 + x, 29 + y, kWhite), 10) << "ship name";
    }
}

TEST_F(ShipPanelTest, WarpGaugeLightsOneSegmentPerTurnAndResets) {
  DrawPanel(4);
  for (int p : {1, 4}) {
    const int s = p == 1 ? 3 : 2;
    const std::vector<uint8_t> fresh = Box(p, s);
    Mothership& ship = Game.Ships[p][s];
    auto lit = [&](int n) { return Px(SegmentX(s), SegmentY(p, n)) == LightRaceColour(p); };
    for (int v = 1; v <= 5; ++v) {
      ship.WarpTurn = static_cast<uint8_t>(v);
      LightWarpGauge(p, s);
      for (int n = 1; n <= 10; ++n) EXPECT_EQ(lit(n), n <= v) << "warp " << v << " segment " << n;
    }
    EXPECT_EQ(Px(433 + Dx(s), SegmentY(p, 3)), LightRaceColour(p));
    EXPECT_EQ(Px(432 + Dx(s), SegmentY(p, 3)), p == 4 ? kLightGrey : kBlack);
    ship.WarpTurn = 0;
    LightWarpGauge(p, s);
    EXPECT_EQ(Box(p, s), fresh) << "player " << p;

    struct Case {
      int warp;
      int segment;
    };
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
