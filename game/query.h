// The query menu, opened from the production, launch and landing menus.
#pragma once

namespace zeno {

// Runs the query menu until "D"; the caller then sets LastKey to its own neutral value.
void QueryMenu();
// Browses every sector's figures with the free cursor; ends on "D" with LastKey 205.
void Intelligence();
// Asks for one of the current player's ship numbers and shows where that ship is bound.
void ShipDestinationQuery();

}  // namespace zeno
