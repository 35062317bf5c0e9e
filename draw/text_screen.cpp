// The intro's text screen: a cursor and a current attribute over the 80x50
// cells, written like a console that scrolls when the last row overflows.
#include "draw/text_screen.h"

#include <algorithm>

#include "platform/screen.h"

namespace zeno {

namespace {

struct TextCursor {
  int column = 1;
  int row = 1;
  uint8_t attr = 0x07;
};
TextCursor cursor;

void ScrollUp() {
  auto& cells = TheScreen().cells;
  std::copy(cells.begin() + kTextColumns, cells.end(), cells.begin());
  std::fill(cells.end() - kTextColumns, cells.end(), TextCell{' ', cursor.attr});
}

}  // namespace

void ResetTextCursor() {
  cursor = TextCursor{};
}

void OpenTextScreen() {
  TheScreen().mode = Screen::Mode::Text;
  cursor = TextCursor{};
  TextClear();
}

void TextClear() {
  TheScreen().cells.fill(TextCell{' ', cursor.attr});
  cursor.column = 1;
  cursor.row = 1;
  TheScreen().MarkAllChanged();
}

void TextSetAttribute(uint8_t foreground, uint8_t background) {
  cursor.attr = static_cast<uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4));
}

void TextGoTo(int column, int row) {
  // Like the classic console call, a place off the screen is ignored.
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
  cursor.column = column;
  cursor.row = row;
}

void TextPutChar(uint8_t ch) {
  Screen& screen = TheScreen();
  screen.Cell(cursor.column, cursor.row) = TextCell{ch, cursor.attr};
  screen.MarkAllChanged();
  if (++cursor.column > kTextColumns) {
    cursor.column = 1;
    if (++cursor.row > kTextRows) {
      ScrollUp();
      cursor.row = kTextRows;
    }
  }
}

void TextWrite(std::string_view text) {
  for (char ch : text) TextPutChar(static_cast<uint8_t>(ch));
}

}  // namespace zeno
