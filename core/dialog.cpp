#include "core/dialog.h"

namespace zeno {

namespace {
DialogContext current;
}

const DialogContext& CurrentDialog() {
  return current;
}

DialogScope::DialogScope(Dialog dialog, const SectorCoord* cursor) : previous_(current) {
  current = {dialog, cursor};
}

DialogScope::~DialogScope() {
  current = previous_;
}

}  // namespace zeno
