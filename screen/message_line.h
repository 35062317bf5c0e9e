// The message line at the foot of the screen, which carries every prompt.
#pragma once

#include <string_view>

namespace zeno {

void ClearMessageLine();
void ShowMessage(std::string_view text);
void ShowMessageAndWait(std::string_view text);
// Reads keys until one whose code is not 205 arrives, and discards it.
void WaitForKey();

}  // namespace zeno
