/*
 * Draws the fixed parts of the game screen and reads the picture back pixel by pixel. The frames
 * come from DrawStaticFrames; the turn box, message strip, sector panel and banner are then drawn
 * into the spaces they enclose, so tests that check both draw the frames first. What is drawn
 * depends on the global Game, which the tests change between drawings. Lines and corners are
 * checked at exact points, while lettering is checked by counting pixels of its colour, which
 * leaves the shape of the letters open.
 */
#include "screen/layout.h"

#include <gtest/gtest.h>

#include "screen/colours.h"
#include "screen/message_line.h"
#include "support/game_screen_fixture.h"

namespace zeno {
namespace {

using namespace testing;

class LayoutTest : public GameScreenTest {
 protected:
  // Copies a rectangle row by row from the top, with both end columns and both end rows included.
  // Two copies can thus be compared as a whole, and the first n rows are simply the first n times
  // width values.
  static std::vector<uint8_t> Region(int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> out;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) out.push_back(Px(x, y));
    return out;
  }
};

TEST_F(LayoutTest, StaticFramesTitleTurnBannerAndMessageLine) {
  DrawStaticFrames();
  // Each entry gives x, y, the expected colour and a name for the failure message.
  const std::vector<Pixel> pixels = {
      // Title box: outline, dark grey rim, inner outline, bevels, black inside.
      {5, 420, kBlack, "title box outline, left"},
      {160, 420, kBlack, "title box outline, right"},
      {80, 392, kBlack, "title box outline, top"},
      {80, 454, kBlack, "title box outline, bottom"},
      {7, 420, kDarkGrey, "title box rim, left"},
      {157, 420, kDarkGrey, "title box rim, right"},
      {10, 420, kBlack, "title box inner outline, left"},
      {155, 420, kBlack, "title box inner outline, right"},
      {7, 394, kBlack, "title box bevel, top left"},
      {7, 452, kBlack, "title box bevel, bottom left"},
      {158, 452, kBlack, "title box bevel, bottom right"},
      {158, 394, kBlack, "title box bevel, top right"},
      {8, 396, kDarkGrey, "title box rim inside the bevel"},
      {11, 424, kBlack, "title box inside, left"},
      {154, 424, kBlack, "title box inside, right"},
      // Turn boxes: 3-pixel light grey outlines, a dark grey label box.
      {11, 437, kLightGrey, "turn label box, left side"},
      {12, 437, kLightGrey, "turn label box, left side"},
      {13, 437, kLightGrey, "turn label box, left side"},
      {97, 437, kLightGrey, "between the turn boxes"},
      {98, 437, kLightGrey, "between the turn boxes"},
      {99, 437, kLightGrey, "between the turn boxes"},
      {152, 437, kLightGrey, "turn number box, right side"},
      {153, 437, kLightGrey, "turn number box, right side"},
      {154, 437, kLightGrey, "turn number box, right side"},
      {14, 427, kLightGrey, "turn boxes, top"},
      {14, 428, kLightGrey, "turn boxes, top"},
      {14, 429, kLightGrey, "turn boxes, top"},
      {120, 446, kLightGrey, "turn boxes, bottom"},
      {120, 447, kLightGrey, "turn boxes, bottom"},
      {120, 448, kLightGrey, "turn boxes, bottom"},
      {14, 430, kDarkGrey, "turn label box, top left"},
      {96, 445, kDarkGrey, "turn label box, bottom right"},
      // Banner frame.
      {166, 420, kBlack, "banner frame outline, left"},
      {420, 420, kBlack, "banner frame outline, right"},
      {168, 420, kDarkGrey, "banner frame rim, left"},
      {418, 420, kDarkGrey, "banner frame rim, right"},
      {171, 420, kBlack, "banner frame inner outline, left"},
      {415, 420, kBlack, "banner frame inner outline, right"},
      {168, 394, kBlack, "banner frame bevel, top left"},
      {418, 452, kBlack, "banner frame bevel, bottom right"},
      {418, 394, kBlack, "banner frame bevel, top right"},
      {168, 452, kBlack, "banner frame bevel, bottom left"},
      // Message line frame: black, dark grey, black.
      {300, 458, kBlack, "message line outline, top"},
      {300, 459, kDarkGrey, "message line rim, top"},
      {300, 460, kBlack, "message line inner outline, top"},
      {633, 470, kBlack, "message line outline, right"},
      {632, 470, kDarkGrey, "message line rim, right"},
      {631, 470, kBlack, "message line inner outline, right"},
      {300, 477, kBlack, "message line outline, bottom"},
  };
  ExpectPixels(ScreenPicture(), pixels);
  // Each entry gives the left, top, right and bottom edge, a colour and how many pixels must have
  // it: all, none, or more than a number where text is drawn.
  const std::vector<Area> areas = {
      {11, 398, 154, 424, kWhite, MoreThan(50), "the title"},
      {11, 425, 154, 448, kWhite, kNone, "nothing white below the title"},
      {14, 430, 96, 445, kBlack, MoreThan(20), "TURN"},
      {100, 430, 151, 445, kBlack, kAll, "the turn number box, no number drawn yet"},
      {172, 398, 414, 448, kDarkGrey, kAll, "the slot left to the banner"},
      // Background between and around the boxes.
      {161, 425, 165, 454, kLightGrey, kAll, "between the title box and the banner"},
      {421, 392, 639, 457, kLightGrey, kAll, "right of the banner"},
      {0, 455, 639, 457, kLightGrey, kAll, "above the message line"},
      {0, 478, 639, 479, kLightGrey, kAll, "below the message line"},
  };
  ExpectAreas(ScreenPicture(), areas);
}

TEST_F(LayoutTest, MessageStripAndTurnBoxInTheCurrentPlayersColour) {
  SetUpGame(4);
  Game.TurnNumber = 37;
  // Nobody, then players 1..4.
  const uint8_t turnBox[] = {kBlack, kBlue, kRed, kMagenta, kGreen};
  // The two tables differ only when nobody is playing: the turn box is then black, but the strip
  // is dark grey.
  const uint8_t strip[] = {kDarkGrey, kBlue, kRed, kMagenta, kGreen};
  for (int p = 0; p <= 4; ++p) {
    SCOPED_TRACE(p);
    Game.CurrentPlayer = static_cast<uint8_t>(p);
    // The frames are drawn anew for each player, so every pass starts from the same picture.
    DrawStaticFrames();
    DrawTurnBox();
    ClearMessageLine();
    // Two opposite corners show the field colour, as the number does not reach them.
    const std::vector<Pixel> pixels = {{100, 430, turnBox[p], "turn number box, top left"},
                                       {151, 445, turnBox[p], "turn number box, bottom right"}};
    ExpectPixels(ScreenPicture(), pixels);
    const std::vector<Area> areas = {{100, 430, 151, 445, kWhite, MoreThan(10), "the number"},
                                     {7, 461, 630, 474, strip[p], kAll, "the message strip"}};
    ExpectAreas(ScreenPicture(), areas);
  }
}

// A longer turn number loses its last digits, not its first: 12345 looks like 1234 and 10000 like
// 1000.
TEST_F(LayoutTest, TurnBoxShowsAtMostFourDigits) {
  auto turnBox = [&](int16_t turn) {
    Game.TurnNumber = turn;
    DrawTurnBox();
    // The area takes in the box's outline, so a digit running over the edge would show up as a
    // difference too.
    return Region(97, 427, 154, 448);
  };
  EXPECT_EQ(turnBox(12345), turnBox(1234));
  EXPECT_EQ(turnBox(10000), turnBox(1000));
  // These two must differ; without them, a box that never shows a number would pass the
  // comparisons above.
  EXPECT_NE(turnBox(123), turnBox(1234));
  EXPECT_NE(turnBox(0), turnBox(8));
}

TEST_F(LayoutTest, SectorPanelInOwnerColoursWithItsSixFigures) {
  SetUpGame(4);
  // The indexes are the same three coordinates that ShowSectorPanel is given below.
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
  // A neutral sector has black text on yellow; an owned one has white text on its owner's colour.
  for (Case c : {Case{'n', kYellow, kBlack}, Case{'t', kBlue, kWhite}, Case{'g', kRed, kWhite},
                 Case{'o', kMagenta, kWhite}, Case{'c', kGreen, kWhite}}) {
    s.Owner = c.owner;
    // Puts the dark grey slot back, so that the panel has to cover it again for each owner.
    DrawStaticFrames();
    ShowSectorPanel({2, 5, 3});
    SCOPED_TRACE(c.owner);
    // The slot is 414 - 172 + 1 = 243 pixels wide and 448 - 398 + 1 = 51 high, 12393 in all. If
    // the two colours add up to that, nothing of the grey slot or of an earlier owner's field
    // shows through.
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
      // The four columns before an item must hold no text, which pins its left end; the count
      // above alone would also accept an item that starts too far left.
      EXPECT_EQ(CountColour(x - 4, y - 4, x - 1, y + 4, c.text), 0) << x << "," << y;
    }
    // The drawing colour must be white afterwards, even for the neutral panel with its black text.
    EXPECT_EQ(GetColor(), kWhite);
  }
  // The panel shows the sector's own figures.
  const std::vector<uint8_t> before = Region(172, 398, 414, 448);
  // One less than before, so only the last digit of a single figure changes.
  s.DefenseBases = 788;
  ShowSectorPanel({2, 5, 3});
  EXPECT_NE(Region(172, 398, 414, 448), before);
  // Rows 398 to 434 are 37 rows of 243 pixels, the first 8991 values of the copy. They end above
  // the line centred on row 440, where the changed figure stands.
  EXPECT_EQ(Region(172, 398, 414, 434),
            std::vector<uint8_t>(before.begin(), before.begin() + 243 * 37))
      << "only the defense bases line changes";
}

TEST_F(LayoutTest, BannerFillsTheSlotWithTheCurrentPlayersField) {
  // The field is the commonest colour of every banner.
  const uint8_t field[] = {kBlack, kBlue, kRed, kMagenta, kGreen};
  // Goes one past the four players: 5 must give the same black field as 0, nobody.
  for (int p = 0; p <= 5; ++p) {
    Game.CurrentPlayer = static_cast<uint8_t>(p);
    DrawStaticFrames();
    DrawBanner();
    // One counter for each of the 16 colours, started afresh for every banner.
    int counts[16] = {};
    for (uint8_t px : Region(172, 398, 414, 448)) ++counts[px];
    int commonest = 0;
    // Only a larger count replaces the leader, so on a tie the lower colour number stays.
    for (int c = 1; c < 16; ++c)
      if (counts[c] > counts[commonest]) commonest = c;
    EXPECT_EQ(commonest, field[p == 5 ? 0 : p]) << "player " << p;
    EXPECT_EQ(Px(171, 420), kBlack) << "the frame stays";
    EXPECT_EQ(Px(415, 420), kBlack);
  }
}

}  // namespace
}  // namespace zeno
