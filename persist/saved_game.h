// The one saved game, "Zenos.sav" in the current directory. When it is a
// symbolic link, the save and the restore both go to the file it points to:
// the save replaces that file (making it if it is missing) and the link stays.
#pragma once

#include "core/save_record.h"

namespace zeno {

constexpr const char* kSaveFileName = "Zenos.sav";

// Writes the game; on failure shows the error on the message line, waits for
// a key and gives false, the game in memory and any earlier file untouched.
// A file that is not regular, or that the player may not write, is refused.
bool SaveGame();
// Reads the game back and redraws the screen; on failure shows the error,
// waits for a key and gives false with the game in memory unchanged. Only a
// regular file is read: a FIFO or a device is refused without waiting on it.
bool RestoreGame();
// The restore's second half: checks a record read from the file, then puts it
// in memory and redraws; a record outside the rules is refused unchanged.
bool ApplySavedGame(const SaveRecord& record);

}  // namespace zeno
