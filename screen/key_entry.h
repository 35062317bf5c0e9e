// Command keys and typed numbers, read from the keyboard with their echo
// and notices on the screen.
#pragma once

#include <cstdint>

namespace zeno {

// Reads one key into LastKey, upper-cased, then clears the message line.
void ReadCommandKey();
// Typed number entry echoed from (x, y); gives 0 after the notice when the text is no number.
void ReadNumber(int16_t& value, int x, int y);
void ShowInvalidEntry();

}  // namespace zeno
