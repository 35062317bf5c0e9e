/*
 * Keeps one current dialog context; nested scopes each save the one they replace and put it back
 * when they end.
 */
#include "core/dialog.h"

namespace zeno {

namespace {
DialogContext current;
uint32_t playerTurnsBegun = 0;
}  // namespace

uint32_t PlayerTurnsBegun() {
  return playerTurnsBegun;
}

void BeginPlayerTurn() {
  ++playerTurnsBegun;
}

const DialogContext& CurrentDialog() {
  return current;
}

DialogScope::DialogScope(Dialog dialog, const SectorCoord* cursor) : previous_(current) {
  // Only the pointer is kept, so the caller's coordinate must outlive the scope.
  current = {dialog, cursor};
}

DialogScope::~DialogScope() {
  current = previous_;
}

}  // namespace zeno
