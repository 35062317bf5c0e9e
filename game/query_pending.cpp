// TEMPORARY: the query menu and the launch pieces until they are built.
#include "game/launch.h"
#include "game/query.h"

namespace zeno {
void QueryMenu() {}
void AdvanceShipStatus(int) {}
void ResetMothership(int) {}
}  // namespace zeno
