// Screens as the runner's screenshots show them: the set-up screen, the intro,
// new games for two to four players and a restored game's panel.
#include <gtest/gtest.h>

#include "host/png_writer.h"
#include "platform/screen.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"
#include "ui/galaxy_map.h"

namespace zeno {
namespace {

using testing::RunGame;

// The game palette: the standard colours with 0 and 7 exchanged.
uint32_t Rgb(int index) {
  if (index == 0) return kStandardColours[7];
  if (index == 7) return kStandardColours[0];
  return kStandardColours[index];
}

struct Shot {
  RgbImage image;
  uint32_t At(int x, int y) const { return image.pixels[static_cast<size_t>(y) * image.width + x]; }
  // How many pixels of a colour lie in the inclusive rectangle.
  int Count(int x1, int y1, int x2, int y2, uint32_t rgb) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == rgb;
    return n;
  }
};

Shot Screenshot(testing::RunSpec request) {
  request.extraArgs = {"--screenshot", "shot.png"};
  auto run = RunGame(request);
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  Shot shot;
  EXPECT_TRUE(ReadPng((run.dir / "shot.png").string(), shot.image));
  return shot;
}

TEST(Screenshot, SetUpScreenTextsSitWhereTheyBelong) {
  Shot s = Screenshot({.keys = "xNN7"});
  ASSERT_EQ(s.image.width, 640);
  ASSERT_EQ(s.image.height, 480);
  EXPECT_EQ(s.At(2, 2), Rgb(0)) << "a border of the background";
  EXPECT_EQ(s.At(5, 5), Rgb(7));
  EXPECT_EQ(s.At(633, 474), Rgb(7));
  EXPECT_EQ(s.At(634, 475), Rgb(0));
  // The name and version in white, each prompt in yellow on its own line.
  EXPECT_GT(s.Count(20, 6, 620, 74, Rgb(15)), 400);
  EXPECT_GT(s.Count(240, 84, 400, 104, Rgb(15)), 60);
  for (int y : {125, 135, 145, 155}) {
    EXPECT_GT(s.Count(200, y - 4, 440, y + 4, Rgb(14)), 40) << y;
    EXPECT_EQ(s.Count(0, y - 4, 190, y + 4, Rgb(14)), 0) << "centred on x 319, line " << y;
  }
  EXPECT_EQ(s.Count(5, 162, 633, 474, Rgb(14)), 0);
}

TEST(Screenshot, IntroIsTheTextScreen) {
  Shot s = Screenshot({.keys = ""});
  ASSERT_EQ(s.image.width, 640);
  ASSERT_EQ(s.image.height, 400);
  // Row 1, column 1: the medium shade in light blue on magenta.
  EXPECT_GT(s.Count(0, 0, 7, 7, kStandardColours[9]), 0);
  EXPECT_GT(s.Count(0, 0, 7, 7, kStandardColours[5]), 0);
  EXPECT_EQ(s.Count(0, 392, 639, 399, kStandardColours[0]), 640 * 8) << "row 50 stays black";
}

TEST(Screenshot, NewGameShowsEveryDotInItsOwnersColour) {
  const uint8_t map[] = {9, 12, 13, 2};  // map colours of races 1..4; neutral 14
  const uint8_t ring[] = {9, 12, 13, 10};
  const int ringRadius[] = {10, 8, 5};
  for (int players = 2; players <= 4; ++players) {
    SCOPED_TRACE(players);
    Shot s = Screenshot({.keys = "xNN" + std::to_string(players)});
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 5; ++c)
        for (int l = 1; l <= 3; ++l) {
          const ScreenPoint at = SectorScreenPos(MakeCoord(r, c, l));
          int owner = 0;
          for (int p = 1; p <= players; ++p)
            if (HomeSectorOf(players, p) == SectorCoord{uint8_t(r), uint8_t(c), uint8_t(l)})
              owner = p;
          EXPECT_EQ(s.At(at.x, at.y), Rgb(owner ? map[owner - 1] : 14)) << r << c << l;
          if (owner != 0) {
            EXPECT_EQ(s.At(at.x + ringRadius[l - 1], at.y), Rgb(ring[owner - 1])) << "home ring";
          }
        }
    // The panel has one band per player in its dark colour; the rest is background.
    const uint8_t dark[] = {1, 4, 5, 2};
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(s.At(451, 65 + 110 * (p - 1)), Rgb(p <= players ? dark[p - 1] : 0)) << p;
    EXPECT_EQ(s.At(102, 432), Rgb(7)) << "turn box black in the game-phase menu";
    EXPECT_EQ(s.At(10, 463), Rgb(8)) << "message strip dark grey";
    EXPECT_EQ(s.At(173, 399), Rgb(7)) << "the title banner";
  }
}

TEST(Screenshot, BannerAfterASectorPanelLeavesTheFrameClean) {
  // Launch a ship (the panel shows its origin), then back at the launch menu
  // the banner is drawn over the panel again.
  Shot s = Screenshot({.keys = "xNN2DDL1k{RIGHT}{ENTER}1{ENTER}0{ENTER} k"});
  EXPECT_EQ(s.Count(166, 392, 420, 397, Rgb(15)), 0);
  EXPECT_EQ(s.At(173, 399), Rgb(1)) << "the Terran banner's field";
}

TEST(Screenshot, RestoredGameRedrawsTurnShipsAndGauges) {
  GameState g = testing::MakeGame(3, 7);
  Mothership& flying = g.Ships[1][1];
  flying.Origin = HomeSectorOf(3, 1);
  flying.Destination = {4, 4, 2};
  flying.WarpTurn = 4;
  flying.ArrivalTurn = 9;
  flying.BattleFleets = 1234;
  flying.WeaponsPlatforms = 56;
  g.Ships[2][2].Status = 'l';
  Shot s = Screenshot(testing::RunFrom(g, ""));

  EXPECT_GT(s.Count(100, 430, 151, 445, Rgb(15)), 5) << "the turn number";
  // Gauge of Terran ship 1: segments 1 to 4 lit light blue, 5 to 10 light grey.
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(s.At(438, 117 - 8 * (n - 1)), Rgb(n <= 4 ? 9 : 0)) << "segment " << n;
  // Its fleets, weapons and origin in black in the three value boxes.
  for (int box = 0; box < 3; ++box)
    EXPECT_GT(s.Count(454, 45 + 30 * box, 487, 60 + 30 * box, Rgb(7)), 10) << "box " << box;
  // Gorrean ship 2 has just landed: its refuel mark in dark red.
  EXPECT_GT(s.Count(520, 215, 553, 230, Rgb(4)), 5);
  // Nothing in the boxes of a ready ship.
  for (int box = 0; box < 3; ++box)
    EXPECT_EQ(s.Count(454 + 132, 45 + 30 * box, 487 + 132, 60 + 30 * box, Rgb(7)), 0);

  auto next = RunGame(testing::RunFrom(g, "D"));
  EXPECT_EQ(next.Save().TurnNumber, 8);
}

}  // namespace
}  // namespace zeno
