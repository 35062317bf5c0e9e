#include "ui/galaxy_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "support/game_screen_fixture.h"
#include "ui/colours.h"

namespace zeno {
namespace {

using namespace testing;

constexpr int kDot[kLevels + 1] = {0, 6, 4, 2};
constexpr int kRing[kLevels + 1] = {0, 10, 8, 5};

template <typename F>
void ForEachSector(F&& f) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) f(r, c, l);
}

class GalaxyMapTest : public GameScreenTest {};

TEST_F(GalaxyMapTest, SectorPointsComeFromTheTables) {
  const std::tuple<int, int, int, ScreenPoint> cases[] = {
      {1, 1, 1, {45, 45}},  {5, 5, 3, {365, 315}}, {3, 3, 2, {230, 195}},
      {1, 4, 1, {300, 35}}, {4, 5, 2, {380, 255}}, {5, 1, 3, {47, 320}},
  };
  for (auto [r, c, l, point] : cases) EXPECT_EQ(SectorScreenPos(MakeCoord(r, c, l)), point);
}

TEST_F(GalaxyMapTest, EveryRingStaysInItsCellAndClearOfOtherMarks) {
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
  SetUpGame(2);
  DrawGalaxyScreen();
  // Frame, its dark grey border and the black field.
  EXPECT_EQ(Px(15, 15), kBlack);
  EXPECT_EQ(Px(408, 376), kBlack);
  EXPECT_EQ(Px(200, 15), kBlack);
  EXPECT_EQ(Px(200, 18), kDarkGrey);
  EXPECT_EQ(Px(18, 200), kDarkGrey);
  EXPECT_EQ(Px(404, 200), kDarkGrey);
  EXPECT_EQ(Px(200, 373), kDarkGrey);
  for (auto [x, y] : {std::pair{19, 19}, {404, 19}, {18, 373}, {405, 373}})
    EXPECT_EQ(Px(x, y), kBlack) << "bevel at " << x << "," << y;
  EXPECT_EQ(Px(22, 22), kBlack);
  EXPECT_EQ(Px(60, 60), kBlack);
  // Grid lines in dark grey, right across the field.
  for (int x : {97, 174, 250, 326}) {
    EXPECT_EQ(Px(x, 22), kDarkGrey);
    EXPECT_EQ(Px(x, 369), kDarkGrey);
    EXPECT_EQ(Px(x + 1, 200), kBlack);
  }
  for (int y : {90, 160, 230, 300}) {
    EXPECT_EQ(Px(22, y), kDarkGrey);
    EXPECT_EQ(Px(401, y), kDarkGrey);
    EXPECT_EQ(Px(60, y + 1), kBlack);
  }
  // Row numbers on both sides, column numbers above and below, in black.
  for (int y : {55, 125, 195, 265, 335}) {
    EXPECT_GT(CountColour(5, y - 4, 12, y + 4, kBlack), 3) << "row number at y " << y;
    EXPECT_GT(CountColour(410, y - 4, 418, y + 4, kBlack), 3) << "row number at y " << y;
  }
  for (int x : {59, 136, 213, 289, 366}) {
    EXPECT_GT(CountColour(x - 4, 5, x + 4, 13, kBlack), 3) << "column number at x " << x;
    EXPECT_GT(CountColour(x - 4, 378, x + 4, 388, kBlack), 3) << "column number at x " << x;
  }
  EXPECT_EQ(CountColour(0, 0, 639, 3, kLightGrey), 640 * 4);
  // The panel and the static frames come with it; no sector marks yet.
  EXPECT_EQ(Px(426, 15), kBlack);
  EXPECT_EQ(Px(4, 458), kBlack);
  EXPECT_EQ(Px(166, 392), kBlack);
  EXPECT_EQ(Px(45, 45), kBlack);
}

TEST_F(GalaxyMapTest, DotsInOwnerColoursAndRingsAroundLivingHomes) {
  SetUpGame(4);
  const char owners[] = {'t', 'g', 'o', 'c', 'n'};
  int i = 0;
  ForEachSector([&](int r, int c, int l) {
    Sector& s = Game.Sectors[r][c][l];
    if (s.HomeMark == kNeutral) s.Owner = owners[i++ % 5];
  });
  Game.SectorAt(HomeSectorOf(4, 2)).Owner = 'c';  // captured home: ring stays Gorrean
  Game.PlayerStatus[3] = 'x';
  DrawGalaxyScreen();
  SetColor(kWhite);
  DrawAllSectorMarks();

  ForEachSector([&](int r, int c, int l) {
    const ScreenPoint p = SectorScreenPos(MakeCoord(r, c, l));
    const uint8_t colour = MapColour(Game.Sectors[r][c][l].Owner);
    const std::string name = Game.Sectors[r][c][l].Name.Str();
    EXPECT_EQ(Px(p.x, p.y), colour) << name;
    EXPECT_EQ(Px(p.x - kDot[l], p.y), colour) << name;
    EXPECT_EQ(Px(p.x, p.y + kDot[l]), colour) << name;
    EXPECT_EQ(Px(p.x + kDot[l] + 1, p.y), kBlack) << name;
    int ringOwner = 0;
    for (int pl = 1; pl <= 4; ++pl)
      if (HomeSectorOf(4, pl) == Game.Sectors[r][c][l].Coord() && Game.PlayerStatus[pl] == 'a')
        ringOwner = pl;
    const uint8_t ring = ringOwner != 0 ? LightRaceColour(ringOwner) : kBlack;
    for (auto [dx, dy] : {std::pair{kRing[l], 0}, {-kRing[l], 0}, {0, kRing[l]}, {0, -kRing[l]}})
      EXPECT_EQ(Px(p.x + dx, p.y + dy), ring) << name;
  });
  // The Centaurian home: a green dot inside a light green ring.
  const ScreenPoint centauri = SectorScreenPos({5, 5, 1});
  EXPECT_EQ(Px(centauri.x, centauri.y), kGreen);
  EXPECT_EQ(Px(centauri.x + 10, centauri.y), kLightGreen);
  EXPECT_EQ(GetColor(), kLightGreen) << "the last ring's colour stays set";
}

TEST_F(GalaxyMapTest, DotLeavesTheDrawingColourAsItWas) {
  SetUpGame(2);
  SetColor(kCyan);
  DrawSectorDot({2, 2, 2});
  EXPECT_EQ(GetColor(), kCyan);
}

TEST_F(GalaxyMapTest, CursorRingOnAndOffLeavesTheMapAsItWas) {
  for (int players = 2; players <= 4; ++players) {
    SetUp();
    SetUpGame(players);
    DrawGalaxyScreen();
    DrawAllSectorMarks();
    const std::vector<uint8_t> before = Pixels();
    ForEachSector([&](int r, int c, int l) {
      HighlightSector(MakeCoord(r, c, l));
      const ScreenPoint p = SectorScreenPos(MakeCoord(r, c, l));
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
  ASSERT_EQ(Px(home.x + 5, home.y), kLightRed);
  UnhighlightSector({2, 5, 3});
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
    const std::vector<uint8_t> before = Pixels();
    // From home 1,1,1 across dots and rings to 5,5,3, and a short one.
    const ScreenPoint a = SectorScreenPos({1, 1, 1}), b = SectorScreenPos({5, 5, 3});
    DrawRouteLine(a.x, a.y, b.x, b.y);
    DrawRouteLine(60, 40, 90, 40);
    EXPECT_EQ(Px(75, 40), shown[p - 1]) << "on the black field";
    EXPECT_EQ(GetColor(), kWhite);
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
