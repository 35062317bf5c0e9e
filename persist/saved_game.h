// The one saved game, "Zenos.sav" in the current directory.
#pragma once

namespace zeno {

constexpr const char* kSaveFileName = "Zenos.sav";

// Writes the game; on failure shows the error on the message line, waits for
// a key and gives false, the game in memory and any earlier file untouched.
bool SaveGame();
// Reads the game back and redraws the screen; on failure shows the error,
// waits for a key and gives false with the game in memory unchanged.
bool RestoreGame();

}  // namespace zeno
