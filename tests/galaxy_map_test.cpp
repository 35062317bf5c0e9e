/*
 * Checks the galaxy map's geometry on its own, then the drawing by reading back pixels, areas and
 * the current drawing colour. SectorScreenPos gives the centre that the later tests measure from,
 * and the ring radii here say where a mark should end. The drawing tests set up a game first, then
 * draw the screen, then the sector marks, because DrawGalaxyScreen alone leaves the marks out.
 * Cursor rings and route lines are temporary, so their tests take a copy of the pixels and demand
 * the same picture once they are removed. Owners, player status and the current player are changed
 * straight in the shared Game, which the drawing code reads.
 */
#include "screen/galaxy_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "screen/colours.h"
#include "support/game_screen_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Ring radius in pixels, indexed by level; entry 0 is padding because levels count from 1. On
// level 1 a ring around x 45 reaches x 55, on level 3 one around 355 reaches 360.
constexpr int kRing[kLevels + 1] = {0, 10, 8, 5};

// Visits the sectors with the level changing fastest, then the column, then the row. A return
// inside the callback skips just that sector; the walk goes on.
template <typename F>
void ForEachSector(F&& f) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) f(r, c, l);
}

class GalaxyMapTest : public GameScreenTest {};

TEST_F(GalaxyMapTest, SectorPointsComeFromTheTables) {
  // The points follow no plain grid: level 1 lies at y 45 in column 1 but at y 35 in column 4 of
  // the same row.
  const std::tuple<int, int, int, ScreenPoint> cases[] = {
      {1, 1, 1, {45, 45}},  {5, 5, 3, {365, 315}}, {3, 3, 2, {230, 195}},
      {1, 4, 1, {300, 35}}, {4, 5, 2, {380, 255}}, {5, 1, 3, {47, 320}},
  };
  for (auto [r, c, l, point] : cases) EXPECT_EQ(SectorScreenPos(MakeCoord(r, c, l)), point);
}

TEST_F(GalaxyMapTest, EveryRingStaysInItsCellAndClearOfOtherMarks) {
  // Six edges bound five cells, so column c lies between entries c - 1 and c. They are the field's
  // borders and the grid lines, and the strict comparisons keep a ring from touching them: 1,1,1
  // spans x 35 to 55 inside 22 to 97.
  const int columnBands[] = {22, 97, 174, 250, 326, 401};
  const int rowBands[] = {22, 90, 160, 230, 300, 369};
  ForEachSector([&](int r, int c, int l) {
    const ScreenPoint p = SectorScreenPos(MakeCoord(r, c, l));
    EXPECT_GT(p.x - kRing[l], columnBands[c - 1]) << r << c << l;
    EXPECT_LT(p.x + kRing[l], columnBands[c]) << r << c << l;
    EXPECT_GT(p.y - kRing[l], rowBands[r - 1]) << r << c << l;
    EXPECT_LT(p.y + kRing[l], rowBands[r]) << r << c << l;
    ForEachSector([&](int r2, int c2, int l2) {
      if (std::tie(r, c, l) == std::tie(r2, c2, l2)) return;
      const ScreenPoint q = SectorScreenPos(MakeCoord(r2, c2, l2));
      // Two rings need more than one pixel beyond the sum of their radii between centres: a level
      // 1 and a level 2 sector must be over 10 + 8 + 1 = 19 apart. Otherwise wiping one ring could
      // damage the other.
      EXPECT_GT(std::hypot(p.x - q.x, p.y - q.y), kRing[l] + kRing[l2] + 1)
          << r << c << l << " and " << r2 << c2 << l2;
    });
  });
}

TEST_F(GalaxyMapTest, MapColoursByOwner) {
  const std::tuple<char, uint8_t> cases[] = {
      {'t', kLightBlue}, {'g', kLightRed}, {'o', kLightMagenta}, {'c', kGreen}, {'n', kYellow}};
  for (auto [owner, colour] : cases) EXPECT_EQ(MapColour(owner), colour) << owner;
}

TEST_F(GalaxyMapTest, GalaxyScreenDrawsFrameGridNumbersAndTheRestOfTheScreen) {
  // With two players 1,1,1 is a home, so black at 45,45 shows that this call draws no marks.
  SetUpGame(2);
  DrawGalaxyScreen();
  const std::vector<Pixel> pixels = {
      // Frame, its dark grey border and the black field.
      {15, 15, kBlack, "frame outline, top left"},
      {408, 376, kBlack, "frame outline, bottom right"},
      {200, 15, kBlack, "frame outline, top"},
      {200, 18, kDarkGrey, "frame border, top"},
      {18, 200, kDarkGrey, "frame border, left"},
      {404, 200, kDarkGrey, "frame border, right"},
      {200, 373, kDarkGrey, "frame border, bottom"},
      {19, 19, kBlack, "frame bevel, top left"},
      {404, 19, kBlack, "frame bevel, top right"},
      {18, 373, kBlack, "frame bevel, bottom left"},
      {405, 373, kBlack, "frame bevel, bottom right"},
      {22, 22, kBlack, "field, top left corner"},
      {60, 60, kBlack, "field"},
      // Grid lines in dark grey, right across the field.
      {97, 22, kDarkGrey, "grid line x 97, top end"},
      {97, 369, kDarkGrey, "grid line x 97, bottom end"},
      {98, 200, kBlack, "field right of grid line x 97"},
      {174, 22, kDarkGrey, "grid line x 174, top end"},
      {174, 369, kDarkGrey, "grid line x 174, bottom end"},
      {175, 200, kBlack, "field right of grid line x 174"},
      {250, 22, kDarkGrey, "grid line x 250, top end"},
      {250, 369, kDarkGrey, "grid line x 250, bottom end"},
      {251, 200, kBlack, "field right of grid line x 250"},
      {326, 22, kDarkGrey, "grid line x 326, top end"},
      {326, 369, kDarkGrey, "grid line x 326, bottom end"},
      {327, 200, kBlack, "field right of grid line x 326"},
      {22, 90, kDarkGrey, "grid line y 90, left end"},
      {401, 90, kDarkGrey, "grid line y 90, right end"},
      {60, 91, kBlack, "field below grid line y 90"},
      {22, 160, kDarkGrey, "grid line y 160, left end"},
      {401, 160, kDarkGrey, "grid line y 160, right end"},
      {60, 161, kBlack, "field below grid line y 160"},
      {22, 230, kDarkGrey, "grid line y 230, left end"},
      {401, 230, kDarkGrey, "grid line y 230, right end"},
      {60, 231, kBlack, "field below grid line y 230"},
      {22, 300, kDarkGrey, "grid line y 300, left end"},
      {401, 300, kDarkGrey, "grid line y 300, right end"},
      {60, 301, kBlack, "field below grid line y 300"},
      // The panel and the static frames come with it; no sector marks yet.
      {426, 15, kBlack, "the ship panel's frame"},
      {4, 458, kBlack, "the message line's frame"},
      {166, 392, kBlack, "the banner's frame"},
      {45, 45, kBlack, "no mark yet at 111"},
  };
  ExpectPixels(ScreenPicture(), pixels);
  // Row numbers on both sides, column numbers above and below, in black.
  const std::vector<Area> areas = {
      {5, 51, 12, 59, kBlack, MoreThan(3), "row number 1, left"},
      {410, 51, 418, 59, kBlack, MoreThan(3), "row number 1, right"},
      {5, 121, 12, 129, kBlack, MoreThan(3), "row number 2, left"},
      {410, 121, 418, 129, kBlack, MoreThan(3), "row number 2, right"},
      {5, 191, 12, 199, kBlack, MoreThan(3), "row number 3, left"},
      {410, 191, 418, 199, kBlack, MoreThan(3), "row number 3, right"},
      {5, 261, 12, 269, kBlack, MoreThan(3), "row number 4, left"},
      {410, 261, 418, 269, kBlack, MoreThan(3), "row number 4, right"},
      {5, 331, 12, 339, kBlack, MoreThan(3), "row number 5, left"},
      {410, 331, 418, 339, kBlack, MoreThan(3), "row number 5, right"},
      {55, 5, 63, 13, kBlack, MoreThan(3), "column number 1, above"},
      {55, 378, 63, 388, kBlack, MoreThan(3), "column number 1, below"},
      {132, 5, 140, 13, kBlack, MoreThan(3), "column number 2, above"},
      {132, 378, 140, 388, kBlack, MoreThan(3), "column number 2, below"},
      {209, 5, 217, 13, kBlack, MoreThan(3), "column number 3, above"},
      {209, 378, 217, 388, kBlack, MoreThan(3), "column number 3, below"},
      {285, 5, 293, 13, kBlack, MoreThan(3), "column number 4, above"},
      {285, 378, 293, 388, kBlack, MoreThan(3), "column number 4, below"},
      {362, 5, 370, 13, kBlack, MoreThan(3), "column number 5, above"},
      {362, 378, 370, 388, kBlack, MoreThan(3), "column number 5, below"},
      {0, 0, 639, 3, kLightGrey, kAll, "the background above the frame"},
  };
  // The number boxes stop short of the black outline at 15 and begin beyond it at 408 and 376, so
  // black found in them comes from the digits.
  ExpectAreas(ScreenPicture(), areas);
}

TEST_F(GalaxyMapTest, DotsInOwnerColoursAndRingsAroundLivingHomes) {
  SetUpGame(4);
  const char owners[] = {'t', 'g', 'o', 'c', 'n'};
  int i = 0;
  ForEachSector([&](int r, int c, int l) {
    Sector& s = Game.Sectors[r][c][l];
    // Homes keep the owner they were set up with, and the index moves on only at other sectors, so
    // the five owners rotate evenly among those.
    if (s.HomeMark == kNeutral) s.Owner = owners[i++ % 5];
  });
  Game.SectorAt({1, 5, 3}).Owner = 'c';  // the Gorrean home, captured: its ring stays Gorrean
  Game.PlayerStatus[3] = 'x';            // the Orion home at 513 loses its ring
  DrawGalaxyScreen();
  // A colour no ring uses, so that the check of the colour left behind can pass only if the marks
  // set it.
  SetColor(kWhite);
  DrawAllSectorMarks();

  const std::vector<Pixel> pixels = {
      {45, 45, kLightBlue, "the Terran home 111, its dot"},
      {51, 45, kLightBlue, "the Terran home 111, the dot's edge"},
      {52, 45, kBlack, "the Terran home 111, outside the dot"},
      {55, 45, kLightBlue, "the Terran home 111, its ring"},
      {355, 35, kGreen, "the captured Gorrean home 153, a Centaurian dot"},
      {360, 35, kLightRed, "the captured Gorrean home 153, its ring"},
      {47, 320, kLightMagenta, "the dead Orion player's home 513, its dot"},
      {52, 320, kBlack, "the dead Orion player's home 513, no ring"},
      {370, 347, kGreen, "the Centaurian home 551, its dot"},
      {380, 347, kLightGreen, "the Centaurian home 551, its ring"},
  };
  ExpectPixels(ScreenPicture(), pixels);
  EXPECT_EQ(GetColor(), kLightGreen) << "the last ring's colour stays set";
  // Every sector's dot and ring, all within the field.
  ExpectGolden("galaxy_marks_four_players", ScreenImage(), {22, 22, 401, 369});
}

TEST_F(GalaxyMapTest, DotLeavesTheDrawingColourAsItWas) {
  SetUpGame(2);
  // Cyan is not among the map's owner colours, so it can't be left over from the dot itself.
  SetColor(kCyan);
  DrawSectorDot({2, 2, 2});
  EXPECT_EQ(GetColor(), kCyan);
}

TEST_F(GalaxyMapTest, CursorRingOnAndOffLeavesTheMapAsItWas) {
  for (int players = 2; players <= 4; ++players) {
    // GoogleTest runs SetUp once per test; the further calls renew the fixture for each player
    // count.
    SetUp();
    SetUpGame(players);
    DrawGalaxyScreen();
    DrawAllSectorMarks();
    const std::vector<uint8_t> before = Pixels();
    ForEachSector([&](int r, int c, int l) {
      HighlightSector(MakeCoord(r, c, l));
      const ScreenPoint p = SectorScreenPos(MakeCoord(r, c, l));
      // The cursor ring has the same radius as a home's ring and covers it, so removing it must
      // repaint a living home's ring. A failed ASSERT leaves only the lambda, and the walk
      // continues with the next sector.
      ASSERT_EQ(Px(p.x + kRing[l], p.y), kWhite);
      UnhighlightSector(MakeCoord(r, c, l));
      ASSERT_EQ(Pixels(), before) << players << " players, sector " << r << c << l;
    });
  }
}

TEST_F(GalaxyMapTest, UnhighlightPaintsBlackWhereNoLivingHomeIs) {
  SetUpGame(3);
  DrawGalaxyScreen();
  DrawAllSectorMarks();
  // 1,1,1 is a home only with two or four players.
  HighlightSector({1, 1, 1});
  UnhighlightSector({1, 1, 1});
  EXPECT_EQ(Px(45 + 10, 45), kBlack);
  EXPECT_EQ(GetColor(), kBlack);
  // A dead player's home loses its ring; the dot inside stays.
  Game.PlayerStatus[2] = 'x';
  const ScreenPoint home = SectorScreenPos({2, 5, 3});
  // Makes sure the ring was there, or the black pixels below would prove nothing.
  ASSERT_EQ(Px(home.x + 5, home.y), kLightRed);
  UnhighlightSector({2, 5, 3});
  // At radius 5 these four points lie on the ring, while the dot still fills the centre and 2
  // pixels out.
  for (auto [dx, dy] : {std::pair{5, 0}, {-5, 0}, {0, 5}, {0, -5}})
    EXPECT_EQ(Px(home.x + dx, home.y + dy), kBlack);
  EXPECT_EQ(Px(home.x, home.y), kLightRed) << "the Gorrean dot";
  EXPECT_EQ(Px(home.x + 2, home.y), kLightRed);
}

TEST_F(GalaxyMapTest, RouteLinesShowThePlayersMapColourAndUndoThemselves) {
  const uint8_t shown[] = {kLightBlue, kLightRed, kLightMagenta, kGreen};
  for (int p = 1; p <= 4; ++p) {
    SetUp();
    SetUpGame(4);
    Game.CurrentPlayer = static_cast<uint8_t>(p);
    DrawGalaxyScreen();
    DrawAllSectorMarks();
    HighlightSector({3, 3, 1});
    // Taken with the cursor ring showing, so the lines must restore that as well as the marks.
    const std::vector<uint8_t> before = Pixels();
    // From home 1,1,1 across dots and rings to 5,5,3, and a short one.
    const ScreenPoint a = SectorScreenPos({1, 1, 1}), b = SectorScreenPos({5, 5, 3});
    DrawRouteLine(a.x, a.y, b.x, b.y);
    DrawRouteLine(60, 40, 90, 40);
    EXPECT_EQ(Px(75, 40), shown[p - 1]) << "on the black field";
    EXPECT_EQ(GetColor(), kWhite);
    // Drawing the same line a second time removes it; a line drawn an odd number of times would
    // stay on the map.
    DrawRouteLine(60, 40, 90, 40);
    DrawRouteLine(a.x, a.y, b.x, b.y);
    EXPECT_EQ(Pixels(), before) << "player " << p;
    // Back in copy mode: a line over the field shows white.
    DrawLine(30, 80, 40, 80);
    EXPECT_EQ(Px(35, 80), kWhite);
  }
}

}  // namespace
}  // namespace zeno
