// The title screen on the text screen, shown once at start-up.
#pragma once

namespace zeno {

// Draws the intro screen and shows it at once.
void ShowIntro();
// Shows the intro screen and returns when a key is waiting; the key stays buffered.
void RunIntro();

}  // namespace zeno
