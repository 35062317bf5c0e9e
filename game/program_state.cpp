/*
 * Puts the program's globals back to their starting state by calling the reset functions of the
 * modules that own them.
 */
#include "game/program_state.h"

#include "core/game_state.h"
#include "draw/graphics.h"
#include "draw/text_screen.h"
#include "platform/platform.h"
#include "sound/note_player.h"

namespace zeno {

void ResetProgramState() {
  ResetPlatformState();
  ResetCoreState();
  ResetDrawingState();
  ResetTextCursor();
  ResetNotePlayer();
}

}  // namespace zeno
