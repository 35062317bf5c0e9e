// The query menu, opened from the production, launch and landing menus.
#pragma once

namespace zeno {

// Runs the query menu until "D"; the caller then sets LastKey to its own neutral value.
void QueryMenu();

}  // namespace zeno
