// Screens as the runner's screenshots show them: the set-up screen, the intro,
// new games for two to four players and a restored game's panel.
#include <gtest/gtest.h>

#include "platform/screen.h"
#include "screen/colours.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"
#include "support/picture_checks.h"

namespace zeno {
namespace {

using namespace testing;

TEST(Screenshot, SetUpScreenTextsSitWhereTheyBelong) {
  Shot s = Screenshot({.keys = "xNN7"});
  ASSERT_EQ(s.image.width, 640);
  ASSERT_EQ(s.image.height, 480);
  const Picture shown = s.Indices();
  const std::vector<Pixel> pixels = {{2, 2, kLightGrey, "a border of the background"},
                                     {5, 5, kBlack, "the field, top left"},
                                     {633, 474, kBlack, "the field, bottom right"},
                                     {634, 475, kLightGrey, "the border, bottom right"}};
  ExpectPixels(shown, pixels);
  // The name and version in white, each prompt in yellow on its own line.
  const std::vector<Area> areas = {
      {20, 6, 620, 74, kWhite, MoreThan(400), "the game's name"},
      {240, 84, 400, 104, kWhite, MoreThan(60), "the version"},
      {200, 121, 440, 129, kYellow, MoreThan(40), "the prompt at y 125"},
      {0, 121, 190, 129, kYellow, kNone, "the prompt at y 125, centred on x 319"},
      {200, 131, 440, 139, kYellow, MoreThan(40), "the prompt at y 135"},
      {0, 131, 190, 139, kYellow, kNone, "the prompt at y 135, centred on x 319"},
      {200, 141, 440, 149, kYellow, MoreThan(40), "the prompt at y 145"},
      {0, 141, 190, 149, kYellow, kNone, "the prompt at y 145, centred on x 319"},
      {200, 151, 440, 159, kYellow, MoreThan(40), "the prompt at y 155"},
      {0, 151, 190, 159, kYellow, kNone, "the prompt at y 155, centred on x 319"},
      {5, 162, 633, 474, kYellow, kNone, "nothing below the prompts"},
  };
  ExpectAreas(shown, areas);
  ExpectGolden("set_up_screen", s.image);
}

TEST(Screenshot, IntroIsTheTextScreen) {
  Shot s = Screenshot({.keys = ""});
  ASSERT_EQ(s.image.width, 640);
  ASSERT_EQ(s.image.height, 400);
  // Row 1, column 1: the medium shade in light blue on magenta.
  EXPECT_GT(s.Count(0, 0, 7, 7, kStandardColours[9]), 0);
  EXPECT_GT(s.Count(0, 0, 7, 7, kStandardColours[5]), 0);
  EXPECT_EQ(s.Count(0, 392, 639, 399, kStandardColours[0]), 640 * 8) << "row 50 stays black";
  ExpectGolden("intro", s.image);
}

TEST(Screenshot, NewGameShowsEveryDotInItsOwnersColour) {
  for (int players = 2; players <= 4; ++players) {
    SCOPED_TRACE(players);
    Shot s = Screenshot({.keys = "xNN" + std::to_string(players)});
    // The panel has one band per player in its dark colour; the rest is background.
    const std::vector<Pixel> pixels = {
        {451, 65, kBlue, "the Terran band"},
        {451, 175, kRed, "the Gorrean band"},
        {451, 285, players >= 3 ? kMagenta : kLightGrey, "the Orion band"},
        {451, 395, players >= 4 ? kGreen : kLightGrey, "the Centaurian band"},
        {102, 432, kBlack, "the turn box, black in the game-phase menu"},
        {10, 463, kDarkGrey, "the message strip, dark grey"},
        {173, 399, kBlack, "the title banner"},
    };
    ExpectPixels(s.Indices(), pixels);
    // The homes' dots and rings and the neutral dots, with all the rest.
    ExpectGolden("new_game_" + std::to_string(players) + "_players", s.image);
  }
}

TEST(Screenshot, BannerAfterASectorPanelLeavesTheFrameClean) {
  // Launch a ship (the panel shows its origin), then back at the launch menu
  // the banner is drawn over the panel again.
  Shot s = Screenshot({.keys = "xNN2DDL1k{RIGHT}{ENTER}1{ENTER}0{ENTER} k"});
  ExpectAreas(s.Indices(), {{166, 392, 420, 397, kWhite, kNone, "the banner's frame"}});
  ExpectPixels(s.Indices(), {{173, 399, kBlue, "the Terran banner's field"}});
}

TEST(Screenshot, RestoredGameRedrawsTurnShipsAndGauges) {
  GameState g = MakeGame(3, 7);
  Mothership& flying = g.Ships[1][1];
  flying.Origin = HomeSectorOf(3, 1);
  flying.Destination = {4, 4, 2};
  flying.WarpTurn = 4;
  flying.ArrivalTurn = 9;
  flying.BattleFleets = 1234;
  flying.WeaponsPlatforms = 56;
  g.Ships[2][2].Status = 'l';
  Shot s = Screenshot(RunFrom(g, ""));
  const Picture shown = s.Indices();

  // Gauge of Terran ship 1: segments 1 to 4 lit light blue, 5 to 10 unlit.
  const std::vector<Pixel> pixels = {
      {438, 117, kLightBlue, "warp segment 1"}, {438, 109, kLightBlue, "warp segment 2"},
      {438, 101, kLightBlue, "warp segment 3"}, {438, 93, kLightBlue, "warp segment 4"},
      {438, 85, kLightGrey, "warp segment 5"},  {438, 77, kLightGrey, "warp segment 6"},
      {438, 69, kLightGrey, "warp segment 7"},  {438, 61, kLightGrey, "warp segment 8"},
      {438, 53, kLightGrey, "warp segment 9"},  {438, 45, kLightGrey, "warp segment 10"},
  };
  ExpectPixels(shown, pixels);
  const std::vector<Area> areas = {
      {100, 430, 151, 445, kWhite, MoreThan(5), "the turn number"},
      // Terran ship 1's fleets, weapons and origin in black in its value boxes.
      {454, 45, 487, 60, kBlack, MoreThan(10), "Terran ship 1's fleets"},
      {454, 75, 487, 90, kBlack, MoreThan(10), "Terran ship 1's weapons"},
      {454, 105, 487, 120, kBlack, MoreThan(10), "Terran ship 1's origin"},
      // Nothing in the boxes of a ready ship.
      {586, 45, 619, 60, kBlack, kNone, "Terran ship 3's fleets"},
      {586, 75, 619, 90, kBlack, kNone, "Terran ship 3's weapons"},
      {586, 105, 619, 120, kBlack, kNone, "Terran ship 3's origin"},
      // Gorrean ship 2 has just landed: its refuel mark in dark red.
      {520, 215, 553, 230, kRed, MoreThan(5), "Gorrean ship 2's refuel mark"},
  };
  ExpectAreas(shown, areas);

  auto next = RunGame(RunFrom(g, "D"));
  EXPECT_EQ(next.Save().TurnNumber, 8);
}

}  // namespace
}  // namespace zeno
