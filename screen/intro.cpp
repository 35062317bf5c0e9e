#include "screen/intro.h"

#include <array>
#include <string_view>

#include "draw/text_screen.h"
#include "platform/platform.h"

namespace zeno {

namespace {

// Standard text colours of the text screen.
enum TextColour : uint8_t {
  kTextBlack = 0,
  kTextBlue = 1,
  kTextMagenta = 5,
  kTextBrown = 6,
  kTextLightGrey = 7,
  kTextDarkGrey = 8,
  kTextLightBlue = 9,
  kTextLightRed = 12,
  kTextWhite = 15,
};

constexpr uint8_t kLightShade = 176;
constexpr uint8_t kMediumShade = 177;
constexpr uint8_t kDarkShade = 178;

struct Cell {
  uint8_t ch, fg, bg;
};

void Put(int column, int row, Cell cell) {
  TextSetAttribute(cell.fg, cell.bg);
  TextGoTo(column, row);
  TextPutChar(cell.ch);
}

void Fill(int column1, int row1, int column2, int row2, Cell cell) {
  for (int row = row1; row <= row2; ++row)
    for (int column = column1; column <= column2; ++column) Put(column, row, cell);
}

void Write(int column, int row, uint8_t fg, uint8_t bg, std::string_view text) {
  TextSetAttribute(fg, bg);
  TextGoTo(column, row);
  TextWrite(text);
}

constexpr Cell kShadow{' ', kTextBlack, kTextBlack};

// The big block letters of the maker's logo, 12 x 11 cells: '#' is the
// shaded body, '/' and '\' its slanted corners, '.' leaves the cell alone.
constexpr int kLetterWidth = 12;
constexpr int kLetterHeight = 11;
using LetterShape = std::array<std::string_view, kLetterHeight>;

constexpr LetterShape kLetterT = {
    "/##########\\",  //
    "############",   //
    "\\##########/",  //
    "....####....",   //
    "....####....",   //
    "....####....",   //
    "....####....",   //
    "....####....",   //
    "....####....",   //
    "....####....",   //
    "....\\##/....",  //
};

constexpr LetterShape kLetterS = {
    "/##########\\",  //
    "############",   //
    "####........",   //
    "####........",   //
    "###########\\",  //
    "############",   //
    "\\###########",  //
    "........####",   //
    "........####",   //
    "############",   //
    "\\##########/",  //
};

// Chrome shading by row: a pale sky at the top, a brown horizon, deep blue below.
constexpr std::array<Cell, kLetterHeight> kLetterShading = {{
    {kLightShade, kTextLightBlue, kTextLightGrey},
    {kMediumShade, kTextLightBlue, kTextLightGrey},
    {kDarkShade, kTextLightBlue, kTextLightGrey},
    {kMediumShade, kTextBrown, kTextLightGrey},
    {kDarkShade, kTextBrown, kTextLightGrey},
    {kLightShade, kTextLightBlue, kTextBrown},
    {kMediumShade, kTextLightBlue, kTextBrown},
    {kDarkShade, kTextLightBlue, kTextBrown},
    {kDarkShade, kTextLightBlue, kTextBlue},
    {kMediumShade, kTextLightBlue, kTextBlue},
    {kLightShade, kTextLightBlue, kTextBlue},
}};

bool IsBody(const LetterShape& shape, int x, int y) {
  return x >= 0 && x < kLetterWidth && y >= 0 && y < kLetterHeight && shape[y][x] != '.';
}

// The drop shadow falls one column left and one row down. Outside the block it
// covers only the column to the block's left and the row below it, up to ten
// columns along; inside the block it darkens the letter's openings.
bool InShadowReach(int x, int y) {
  const bool insideBlock = x >= 0 && y < kLetterHeight;
  const bool leftColumn = x == -1 && y >= 1;
  const bool bottomRow = y == kLetterHeight && x <= kLetterWidth - 3;
  return insideBlock || leftColumn || bottomRow;
}

void DrawBlockLetter(const LetterShape& shape, int left, int top) {
  for (int y = 0; y < kLetterHeight; ++y)
    for (int x = 0; x < kLetterWidth; ++x) {
      const int sx = x - 1, sy = y + 1;
      if (IsBody(shape, x, y) && !IsBody(shape, sx, sy) && InShadowReach(sx, sy))
        Put(left + sx, top + sy, kShadow);
    }
  for (int y = 0; y < kLetterHeight; ++y)
    for (int x = 0; x < kLetterWidth; ++x) {
      const char c = shape[y][x];
      if (c == '#') Put(left + x, top + y, kLetterShading[y]);
      if (c == '/' || c == '\\')
        Put(left + x, top + y, {static_cast<uint8_t>(c), kTextWhite, kTextLightGrey});
    }
}

// A white-on-magenta plate with its text on the middle row and a drop shadow.
struct NamePlate {
  int left, top;
  std::string_view text;
  int shadowEnd;  // last column of the shadow row
};

void DrawNamePlate(const NamePlate& plate) {
  const int right = plate.left + static_cast<int>(plate.text.size()) - 1;
  Fill(plate.left, plate.top, right, plate.top + 2, {' ', kTextWhite, kTextMagenta});
  Write(plate.left, plate.top + 1, kTextWhite, kTextMagenta, plate.text);
  Fill(plate.left - 1, plate.top + 1, plate.left - 1, plate.top + 2, kShadow);
  Fill(plate.left - 1, plate.top + 3, plate.shadowEnd, plate.top + 3, kShadow);
}

// Shade of the box border's sides by row, rows 28 to 45.
uint8_t BorderSideShade(int row) {
  if (row <= 30 || row >= 43) return kLightShade;
  if (row <= 33 || row >= 40) return kMediumShade;
  return kDarkShade;
}

void DrawBorderRun(int row, uint8_t leftCorner, uint8_t rightCorner) {
  Put(11, row, {leftCorner, kTextWhite, kTextLightGrey});
  int column = 12;
  for (auto [shade, count] : {std::pair{kLightShade, 5},
                              {kMediumShade, 5},
                              {kDarkShade, 38},
                              {kMediumShade, 5},
                              {kLightShade, 5}})
    for (int i = 0; i < count; ++i) Put(column++, row, {shade, kTextLightBlue, kTextLightGrey});
  Put(70, row, {rightCorner, kTextWhite, kTextLightGrey});
}

void DrawPresentsBox() {
  Fill(11, 27, 70, 46, {' ', kTextLightBlue, kTextBlue});
  Fill(10, 28, 10, 46, kShadow);
  Fill(10, 47, 68, 47, kShadow);

  DrawBorderRun(27, '\\', '/');
  DrawBorderRun(46, '/', '\\');
  for (int row = 28; row <= 45; ++row) {
    const Cell side{BorderSideShade(row), kTextLightBlue, kTextLightGrey};
    Put(11, row, side);
    Put(70, row, side);
  }

  const Cell darkBevel{kMediumShade, kTextDarkGrey, kTextBlue};
  const Cell lightBevel{kMediumShade, kTextLightBlue, kTextBlue};
  Fill(13, 28, 69, 28, darkBevel);
  Fill(69, 28, 69, 44, darkBevel);
  Fill(12, 28, 12, 44, lightBevel);
  Fill(12, 45, 69, 45, lightBevel);

  Write(27, 30, kTextWhite, kTextBlue, "          PRESENTS");
  Write(27, 33, kTextLightRed, kTextBlue, "     Z E N O S P H E R E");
  Write(27, 35, kTextLightRed, kTextBlue, "         Version 1.0");
}

}  // namespace

void ShowIntro() {
  OpenTextScreen();
  Fill(1, 1, 80, 49, {kMediumShade, kTextLightBlue, kTextMagenta});
  DrawBlockLetter(kLetterT, 5, 2);
  DrawBlockLetter(kLetterS, 20, 12);
  DrawNamePlate({15, 6, " O V A R N ", 23});
  DrawNamePlate({34, 16, " O F T W A R E ", 46});
  DrawPresentsBox();
  TextGoTo(1, 1);
  PresentIfChanged();
}

void RunIntro() {
  ShowIntro();
  WaitUntilKeyWaiting();
}

}  // namespace zeno
