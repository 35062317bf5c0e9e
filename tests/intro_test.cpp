/*
 * Runs the intro on a scripted host and then reads the character and colour of single text cells.
 * A key is in the script each time, because the intro ends once one is waiting and leaves it
 * buffered; what stays on the screen is then compared with expected cells. Columns run from 1 to
 * 80 and rows from 1 to 50. The plates, the box and the block letters share one shadow rule, which
 * the expected coordinates follow.
 */
#include "screen/intro.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_screen_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Packs a text attribute: foreground in the low four bits, background above it. Attr(9, 5) is 9 |
// 80 = 89, and attr >> 4 gives the background back.
constexpr uint8_t Attr(int fg, int bg) {
  return static_cast<uint8_t>(fg | bg << 4);
}

constexpr uint8_t kBackground = Attr(9, 5);  // light blue on magenta
constexpr uint8_t kShadow = Attr(0, 0);
constexpr uint8_t kCorner = Attr(15, 7);  // white on light grey
constexpr uint8_t kBorder = Attr(9, 7);   // light blue on light grey
constexpr uint8_t kPlate = Attr(15, 5);   // white on magenta

class IntroTest : public GameScreenTest {
 protected:
  // An arrow key is two codes in the buffer, so comparing the counts also catches an intro that
  // takes only the first of them.
  void RunWithKeys(std::string_view keys) {
    HeadlessHost& h = UseKeys(keys);
    const size_t before = h.keys_left();
    RunIntro();
    EXPECT_EQ(h.keys_left(), before) << "the key stays buffered";
  }
  static TextCell At(int column, int row) { return TheScreen().Cell(column, row); }
  static void ExpectCell(int column, int row, uint8_t ch, uint8_t attr) {
    const TextCell c = At(column, row);
    EXPECT_EQ(c.ch, ch) << "column " << column << " row " << row;
    EXPECT_EQ(c.attr, attr) << "column " << column << " row " << row;
  }
  // The row comes first here, while At and ExpectCell take the column first.
  static std::string RowText(int row, int from, int count) {
    std::string s;
    for (int c = from; c < from + count; ++c) s += static_cast<char>(At(c, row).ch);
    return s;
  }
};

TEST_F(IntroTest, BackgroundPlatesAndTheBox) {
  RunWithKeys("{UP}");
  EXPECT_EQ(TheScreen().mode, Screen::Mode::Text);
  for (auto [c, r] : {std::pair{1, 1}, {80, 1}, {1, 49}, {80, 49}, {75, 20}, {40, 8}})
    ExpectCell(c, r, 177, kBackground);
  // Only the background half of the attribute is checked, so any character or foreground colour
  // may stand in this row.
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(At(c, 50).attr >> 4, 0) << "row 50 stays black";

  // The name plates and their shadows.
  EXPECT_EQ(RowText(7, 15, 11), " O V A R N ");
  EXPECT_EQ(RowText(17, 34, 15), " O F T W A R E ");
  for (auto [c, r] : {std::pair{15, 6}, {25, 8}, {20, 7}, {34, 16}, {48, 18}})
    EXPECT_EQ(At(c, r).attr, kPlate) << c << "," << r;
  // A shadow lies one column left and one row below its plate, and its bottom row stops two
  // columns short of the plate's right edge. The first plate covers columns 15 to 25 and rows 6 to
  // 8, so its shadow takes column 14 in rows 7 to 9 and row 9 up to column 23. Column 24 shows the
  // background again.
  for (auto [c, r] :
       {std::pair{14, 7}, {14, 8}, {14, 9}, {23, 9}, {33, 17}, {33, 18}, {33, 19}, {46, 19}})
    ExpectCell(c, r, ' ', kShadow);
  ExpectCell(24, 9, 177, kBackground);
  ExpectCell(47, 19, 177, kBackground);
  ExpectCell(26, 7, 177, kBackground);

  // The box: field, shadow, border runs, sides, bevel and texts.
  ExpectCell(40, 40, ' ', Attr(9, 1));
  // The box spans columns 11 to 70 and rows 27 to 46, so by the same rule its shadow ends at
  // column 68 of row 47.
  for (auto [c, r] : {std::pair{10, 28}, {10, 46}, {10, 47}, {68, 47}})
    ExpectCell(c, r, ' ', kShadow);
  ExpectCell(10, 27, 177, kBackground);
  ExpectCell(69, 47, 177, kBackground);
  ExpectCell(71, 30, 177, kBackground);
  for (int row : {27, 46}) {
    ExpectCell(11, row, row == 27 ? '\\' : '/', kCorner);
    ExpectCell(70, row, row == 27 ? '/' : '\\', kCorner);
    for (int c = 12; c <= 69; ++c) {
      const int i = c - 12;
      // The 58 cells between the corners run 5, 5, 38, 5, 5: lightest shade at the ends, densest
      // in the middle, the same from both sides.
      const uint8_t shade = i < 5 || i >= 53 ? 176 : i < 10 || i >= 48 ? 177 : 178;
      ExpectCell(c, row, shade, kBorder);
    }
  }
  for (int row = 28; row <= 45; ++row) {
    // The 18 side cells follow the same pattern in runs of 3, 3, 6, 3, 3.
    const uint8_t shade = row <= 30 || row >= 43 ? 176 : row <= 33 || row >= 40 ? 177 : 178;
    ExpectCell(11, row, shade, kBorder);
    ExpectCell(70, row, shade, kBorder);
  }
  // The bevel is dark along the top and right and light along the left and bottom. The corner
  // cells show which edge wins: 12,28 and 69,45 are both light.
  for (auto [c, r] : {std::pair{13, 28}, {69, 28}, {69, 44}}) ExpectCell(c, r, 177, Attr(8, 1));
  for (auto [c, r] : {std::pair{12, 28}, {12, 44}, {12, 45}, {69, 45}})
    ExpectCell(c, r, 177, Attr(9, 1));
  ExpectCell(13, 29, ' ', Attr(9, 1));

  // Each text begins at column 27 with its own leading spaces, so those blanks already have the
  // text's colour, while column 26 keeps the field's.
  EXPECT_EQ(RowText(30, 27, 18), "          PRESENTS");
  EXPECT_EQ(RowText(33, 27, 24), "     Z E N O S P H E R E");
  EXPECT_EQ(RowText(35, 27, 20), "         Version 1.0");
  EXPECT_EQ(At(35, 30).attr, Attr(15, 1));
  EXPECT_EQ(At(27, 33).attr, Attr(12, 1));
  EXPECT_EQ(At(46, 35).attr, Attr(12, 1));
  ExpectCell(26, 30, ' ', Attr(9, 1));
}

// Every cell of a block letter lies in its 12 x 11 block or in the shadow's
// column and row, and uses only the shaded-block style.
void ExpectBlockLetter(int left, int top) {
  int body = 0;
  for (int row = 1; row <= 49; ++row)
    for (int column = 1; column <= 80; ++column) {
      const TextCell c = TheScreen().Cell(column, row);
      const bool inBlock = column >= left && column < left + 12 && row >= top && row < top + 11;
      const bool inShadowColumn = column == left - 1 && row > top && row <= top + 11;
      const bool inShadowRow = row == top + 11 && column >= left - 1 && column <= left + 9;
      if (!(inBlock || inShadowColumn || inShadowRow)) continue;
      // Background, shadow and plate cells are dropped first; whatever remains must belong to the
      // letter itself.
      if (c.ch == 177 && c.attr == kBackground) continue;
      if (c.ch == ' ' && c.attr == kShadow) continue;
      if (c.attr == kPlate) continue;  // the name plate covers a corner of the first block
      if (!inBlock) ADD_FAILURE() << "letter outside its block at " << column << "," << row;
      if (c.ch == '/' || c.ch == '\\') {
        EXPECT_EQ(c.attr, kCorner);
        continue;
      }
      ++body;
      EXPECT_TRUE(c.ch >= 176 && c.ch <= 178) << column << "," << row;
      EXPECT_TRUE(c.attr == Attr(9, 7) || c.attr == Attr(6, 7) || c.attr == Attr(9, 6) ||
                  c.attr == Attr(9, 1))
          << column << "," << row;
    }
  // Without this count a screen with no letter at all would pass, since each of its cells would be
  // skipped above.
  EXPECT_GT(body, 40);
}

TEST_F(IntroTest, BlockLettersStayInTheirBlocksWithShadowBelowAndLeft) {
  RunWithKeys("x");
  ExpectBlockLetter(5, 2);
  ExpectBlockLetter(20, 12);
  // Both shadows reach their block's left column and bottom row.
  for (auto [left, top] : {std::pair{5, 2}, {20, 12}}) {
    EXPECT_EQ(At(left - 1, top + 1).attr, kShadow);
    int bottom = 0;
    // How much of the bottom row is shaded depends on the letter's shape, so only a minimum of
    // three cells is asked for.
    for (int c = left - 1; c <= left + 9; ++c) bottom += At(c, top + 11).attr == kShadow;
    EXPECT_GT(bottom, 2);
  }
  // The first letter leaves the plate's corner of its block open.
  for (int r = 6; r <= 8; ++r) EXPECT_EQ(At(16, r).attr, kPlate);
}

TEST_F(IntroTest, EndsAsSoonAsAKeyIsWaiting) {
  // The key becomes available only after 2500 ms of the host's clock. The time check shows that
  // the intro did not return early, and ReadKey then takes the key it left.
  HeadlessHost& h = UseKeys("{WAIT 2500}n");
  RunIntro();
  EXPECT_EQ(h.keys_left(), 1u);
  EXPECT_GE(h.now_microseconds(), 2500000u);
  EXPECT_EQ(ReadKey(), 'n');
}

}  // namespace
}  // namespace zeno
