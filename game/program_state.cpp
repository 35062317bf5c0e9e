#include "game/program_state.h"

#include "core/game_state.h"
#include "platform/platform.h"
#include "sound/note_player.h"
#include "ui/graphics.h"
#include "ui/text_screen.h"

namespace zeno {

void ResetProgramState() {
  ResetPlatformState();
  ResetCoreState();
  ResetDrawingState();
  ResetTextCursor();
  ResetNotePlayer();
}

}  // namespace zeno
