// A new game: the galaxy of neutral sectors with the home sectors, and the
// docked motherships.
#pragma once

namespace zeno {

// Fills and draws all 75 sectors, then sets up the home sectors.
void GenerateGalaxy();
// Names and docks the motherships of players 1..PlayerCount.
void CreateMotherships();

}  // namespace zeno
