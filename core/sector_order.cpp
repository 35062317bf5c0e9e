#include "core/sector_order.h"

#include <cstdlib>

namespace zeno {

namespace {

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

}  // namespace zeno
