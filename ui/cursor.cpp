#include "ui/cursor.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "ui/colours.h"
#include "ui/graphics.h"
#include "ui/message_line.h"
#include "ui/platform.h"

namespace zeno {

namespace {

constexpr int kScanUp = 72;
constexpr int kScanDown = 80;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;
constexpr int kEnter = 13;
constexpr size_t kNumberChars = 5;

uint8_t RowAbove(uint8_t row) {
  return row == 1 ? kRows : row - 1;
}
uint8_t RowBelow(uint8_t row) {
  return row == kRows ? 1 : row + 1;
}

bool IsOwn(SectorCoord c) {
  return Game.SectorAt(c).Owner == OwnerCode(Game.CurrentPlayer);
}

// Steps the cursor until it rests on one of the player's sectors, looking at
// `start` itself first when `checkStart` is set. One full round of the galaxy
// finds nothing for a player without sectors: the cursor then stays at `from`.
void SearchOwn(SectorCoord& cursor, SectorCoord from, SectorCoord start, bool checkStart,
               void (*step)(SectorCoord&)) {
  SectorCoord probe = start;
  if (!checkStart) step(probe);
  for (int looked = 0; looked < kSectorCount; ++looked) {
    if (IsOwn(probe)) {
      cursor = probe;
      return;
    }
    step(probe);
  }
  cursor = from;
}

std::optional<int> DigitValue(char ch, int base) {
  int v = -1;
  if (ch >= '0' && ch <= '9') v = ch - '0';
  if (ch >= 'A' && ch <= 'F') v = ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') v = ch - 'a' + 10;
  if (v < 0 || v >= base) return std::nullopt;
  return v;
}

// The typed text as a 16-bit number: leading blanks, an optional sign, then
// decimal digits or "$" and hexadecimal digits. Anything else is no number.
std::optional<int16_t> ParseNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const std::optional<int> digit = DigitValue(text[i], base);
    if (!digit) return std::nullopt;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(*digit);
  }
  if (negative) value = 0u - value;
  return static_cast<int16_t>(static_cast<uint16_t>(value));  // kept to 16 bits
}

}  // namespace

void CursorNext(SectorCoord& cursor) {
  if (cursor.Level < kLevels) {
    ++cursor.Level;
    return;
  }
  cursor.Level = 1;
  if (cursor.Column < kColumns) {
    ++cursor.Column;
    return;
  }
  cursor.Column = 1;
  cursor.Row = RowBelow(cursor.Row);
}

void CursorPrev(SectorCoord& cursor) {
  if (cursor.Level > 1) {
    --cursor.Level;
    return;
  }
  cursor.Level = kLevels;
  if (cursor.Column > 1) {
    --cursor.Column;
    return;
  }
  cursor.Column = kColumns;
  cursor.Row = RowAbove(cursor.Row);
}

SectorCoord HomeSector() {
  return HomeSectorOf(Game.PlayerCount, Game.CurrentPlayer);
}

uint8_t SectorDistance(SectorCoord a, SectorCoord b) {
  return static_cast<uint8_t>(std::abs(a.Row - b.Row) + std::abs(a.Column - b.Column) +
                              std::abs(a.Level - b.Level));
}

void FreeNavigate(SectorCoord& cursor, int scanCode) {
  switch (scanCode) {
    case kScanUp:
      cursor.Row = RowAbove(cursor.Row);
      break;
    case kScanDown:
      cursor.Row = RowBelow(cursor.Row);
      break;
    case kScanLeft:
      CursorPrev(cursor);
      break;
    case kScanRight:
      CursorNext(cursor);
      break;
    default:
      break;
  }
}

void OwnSectorNavigate(SectorCoord& cursor, int scanCode) {
  const SectorCoord from = cursor;
  switch (scanCode) {
    case kScanUp:  // the last own sector up to the end of the row above
      SearchOwn(cursor, from, {RowAbove(from.Row), kColumns, kLevels}, true, CursorPrev);
      break;
    case kScanDown:  // the first own sector from the start of the row below
      SearchOwn(cursor, from, {RowBelow(from.Row), 1, 1}, true, CursorNext);
      break;
    case kScanLeft:
      SearchOwn(cursor, from, from, false, CursorPrev);
      break;
    case kScanRight:
      SearchOwn(cursor, from, from, false, CursorNext);
      break;
    default:
      break;
  }
}

void ReadCommandKey() {
  Game.LastKey = UpperCase(ReadKey());
  ClearMessageLine();
}

void ReadNumber(int16_t& value, int x, int y) {
  SetTextRatio(1, 1, 4, 3);
  std::string text;
  for (;;) {
    Game.LastKey = UpperCase(ReadKey());
    if (Game.LastKey == kEnter) break;
    const char ch = static_cast<char>(Game.LastKey);
    if (text.size() < kNumberChars) text += ch;
    // Every key is echoed, also those past the fifth that are not kept.
    DrawText(x, y, std::string(1, ch));
    x += 6;
  }
  const std::optional<int16_t> number = ParseNumber(text);
  value = number.value_or(0);
  if (!number) ShowInvalidEntry();
  SetTextRatio(1, 1, 1, 1);
}

void ShowInvalidEntry() {
  SetColor(kWhite);
  ClearMessageLine();
  SetTextRatio(1, 1, 4, 3);
  DrawText(316, 468, "INVALID ENTRY");
  TheHost().MessageShown("INVALID ENTRY");
  WaitForKey();
  SetTextRatio(1, 1, 1, 1);
  ClearMessageLine();
}

}  // namespace zeno
