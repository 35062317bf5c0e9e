#include "ui/layout.h"

#include <gtest/gtest.h>

#include "support/game_screen_fixture.h"
#include "ui/colours.h"
#include "ui/message_line.h"

namespace zeno {
namespace {

using namespace testing;

class LayoutTest : public GameScreenTest {
 protected:
  static std::vector<uint8_t> Region(int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> out;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) out.push_back(Px(x, y));
    return out;
  }
};

TEST_F(LayoutTest, StaticFramesTitleTurnBannerAndMessageLine) {
  DrawStaticFrames();
  // Title box: outline, dark grey rim, inner outline, bevels, black inside.
  EXPECT_EQ(Px(5, 420), kBlack);
  EXPECT_EQ(Px(160, 420), kBlack);
  EXPECT_EQ(Px(80, 392), kBlack);
  EXPECT_EQ(Px(80, 454), kBlack);
  EXPECT_EQ(Px(7, 420), kDarkGrey);
  EXPECT_EQ(Px(157, 420), kDarkGrey);
  EXPECT_EQ(Px(10, 420), kBlack);
  EXPECT_EQ(Px(155, 420), kBlack);
  for (auto [x, y] : {std::pair{7, 394}, {7, 452}, {158, 452}, {158, 394}})
    EXPECT_EQ(Px(x, y), kBlack) << "bevel " << x << "," << y;
  EXPECT_EQ(Px(8, 396), kDarkGrey);
  EXPECT_EQ(Px(11, 424), kBlack);
  EXPECT_EQ(Px(154, 424), kBlack);
  EXPECT_GT(CountColour(11, 398, 154, 424, kWhite), 50) << "the title";
  EXPECT_EQ(CountColour(11, 425, 154, 448, kWhite), 0);
  // Turn boxes: 3-pixel light grey outlines, dark grey label box with black text.
  for (int d : {-1, 0, 1}) {
    EXPECT_EQ(Px(12 + d, 437), kLightGrey);
    EXPECT_EQ(Px(98 + d, 437), kLightGrey);
    EXPECT_EQ(Px(153 + d, 437), kLightGrey);
    EXPECT_EQ(Px(14, 428 + d), kLightGrey);
    EXPECT_EQ(Px(120, 447 + d), kLightGrey);
  }
  EXPECT_EQ(Px(14, 430), kDarkGrey);
  EXPECT_EQ(Px(96, 445), kDarkGrey);
  EXPECT_GT(CountColour(14, 430, 96, 445, kBlack), 20) << "TURN";
  EXPECT_EQ(CountColour(100, 430, 151, 445, kBlack), 52 * 16) << "turn number not drawn yet";
  // Banner frame.
  EXPECT_EQ(Px(166, 420), kBlack);
  EXPECT_EQ(Px(420, 420), kBlack);
  EXPECT_EQ(Px(168, 420), kDarkGrey);
  EXPECT_EQ(Px(418, 420), kDarkGrey);
  EXPECT_EQ(Px(171, 420), kBlack);
  EXPECT_EQ(Px(415, 420), kBlack);
  for (auto [x, y] : {std::pair{168, 394}, {418, 452}, {418, 394}, {168, 452}})
    EXPECT_EQ(Px(x, y), kBlack) << "bevel " << x << "," << y;
  EXPECT_EQ(CountColour(172, 398, 414, 448, kDarkGrey), 243 * 51) << "slot left to the banner";
  // Message line frame: black, dark grey, black.
  EXPECT_EQ(Px(300, 458), kBlack);
  EXPECT_EQ(Px(300, 459), kDarkGrey);
  EXPECT_EQ(Px(300, 460), kBlack);
  EXPECT_EQ(Px(633, 470), kBlack);
  EXPECT_EQ(Px(632, 470), kDarkGrey);
  EXPECT_EQ(Px(631, 470), kBlack);
  EXPECT_EQ(Px(300, 477), kBlack);
  // Background between and around the boxes.
  EXPECT_EQ(CountColour(161, 425, 165, 454, kLightGrey), 5 * 30);
  EXPECT_EQ(CountColour(421, 392, 639, 457, kLightGrey), 219 * 66);
  EXPECT_EQ(CountColour(0, 455, 639, 457, kLightGrey), 640 * 3);
  EXPECT_EQ(CountColour(0, 478, 639, 479, kLightGrey), 640 * 2);
}

TEST_F(LayoutTest, MessageStripAndTurnBoxInTheCurrentPlayersColour) {
  SetUpGame(4);
  Game.TurnNumber = 37;
  for (int p = 0; p <= 4; ++p) {
    Game.CurrentPlayer = static_cast<uint8_t>(p);
    DrawStaticFrames();
    DrawTurnBox();
    ClearMessageLine();
    const uint8_t turnBox = p == 0 ? kBlack : DarkRaceColour(p);
    const uint8_t strip = p == 0 ? kDarkGrey : DarkRaceColour(p);
    EXPECT_EQ(Px(100, 430), turnBox) << p;
    EXPECT_EQ(Px(151, 445), turnBox) << p;
    EXPECT_GT(CountColour(100, 430, 151, 445, kWhite), 10) << "the number";
    EXPECT_EQ(CountColour(7, 461, 630, 474, strip), 624 * 14) << p;
  }
}

TEST_F(LayoutTest, TurnBoxShowsAtMostFourDigits) {
  auto turnBox = [&](int16_t turn) {
    Game.TurnNumber = turn;
    DrawTurnBox();
    return Region(97, 427, 154, 448);
  };
  EXPECT_EQ(turnBox(12345), turnBox(1234));
  EXPECT_EQ(turnBox(10000), turnBox(1000));
  EXPECT_NE(turnBox(123), turnBox(1234));
  EXPECT_NE(turnBox(0), turnBox(8));
}

TEST_F(LayoutTest, SectorPanelInOwnerColoursWithItsSixFigures) {
  SetUpGame(4);
  Sector& s = Game.Sectors[2][5][3];
  s.BattleFleets = 1234;
  s.WeaponsPlatforms = 56;
  s.DefenseBases = 789;
  s.ResourceLevel = 10;
  s.ProductionLevel = 7;
  struct Case {
    char owner;
    uint8_t field, text;
  };
  for (Case c : {Case{'n', kYellow, kBlack}, Case{'t', kBlue, kWhite}, Case{'g', kRed, kWhite},
                 Case{'o', kMagenta, kWhite}, Case{'c', kGreen, kWhite}}) {
    s.Owner = c.owner;
    DrawStaticFrames();
    ShowSectorPanel({2, 5, 3});
    SCOPED_TRACE(c.owner);
    EXPECT_EQ(CountColour(172, 398, 414, 448, c.field) + CountColour(172, 398, 414, 448, c.text),
              243 * 51)
        << "only the field and the text colour";
    EXPECT_EQ(Px(172, 448), c.field);
    EXPECT_EQ(Px(414, 398), c.field);
    EXPECT_EQ(Px(171, 420), kBlack) << "the frame stays";
    EXPECT_EQ(Px(415, 420), kBlack);
    EXPECT_GT(CountColour(200, 398, 400, 408, c.text), 40) << "heading";
    // Each item starts at its left end and sits on its centre line.
    for (auto [x, y] :
         {std::pair{176, 418}, {305, 418}, {176, 429}, {306, 429}, {176, 440}, {305, 440}}) {
      EXPECT_GT(CountColour(x, y - 4, x + 40, y + 4, c.text), 10) << x << "," << y;
      EXPECT_EQ(CountColour(x - 4, y - 4, x - 1, y + 4, c.text), 0) << x << "," << y;
    }
    EXPECT_EQ(GetColor(), kWhite);
  }
  // The panel shows the sector's own figures.
  const std::vector<uint8_t> before = Region(172, 398, 414, 448);
  s.DefenseBases = 788;
  ShowSectorPanel({2, 5, 3});
  EXPECT_NE(Region(172, 398, 414, 448), before);
  EXPECT_EQ(Region(172, 398, 414, 434),
            std::vector<uint8_t>(before.begin(), before.begin() + 243 * 37))
      << "only the defense bases line changes";
}

TEST_F(LayoutTest, BannerFillsTheSlotWithTheCurrentPlayersField) {
  // The field is the commonest colour of every banner.
  const uint8_t field[] = {kBlack, kBlue, kRed, kMagenta, kGreen};
  for (int p = 0; p <= 5; ++p) {
    Game.CurrentPlayer = static_cast<uint8_t>(p);
    DrawStaticFrames();
    DrawBanner();
    int counts[16] = {};
    for (uint8_t px : Region(172, 398, 414, 448)) ++counts[px];
    int commonest = 0;
    for (int c = 1; c < 16; ++c)
      if (counts[c] > counts[commonest]) commonest = c;
    EXPECT_EQ(commonest, field[p == 5 ? 0 : p]) << "player " << p;
    EXPECT_EQ(Px(171, 420), kBlack) << "the frame stays";
    EXPECT_EQ(Px(415, 420), kBlack);
  }
}

}  // namespace
}  // namespace zeno
