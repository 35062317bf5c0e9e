// The program's globals, all in one place: the bound host and the screen, the
// game state and the random generator, the drawing state and the text
// screen's cursor, and the note player's settings.
#pragma once

namespace zeno {

// Puts every layer's globals back as the program finds them when it starts.
void ResetProgramState();

}  // namespace zeno
