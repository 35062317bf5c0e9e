// The 80x50 text screen of code page 437 cells used by the intro.
#pragma once

#include <cstdint>
#include <string_view>

namespace zeno {

void OpenTextScreen();  // selects the text screen and clears it (black)
// The cursor at the top left and the attribute light grey on black, as the program starts.
void ResetTextCursor();
void TextClear();
void TextSetAttribute(uint8_t foreground, uint8_t background);
void TextGoTo(int column, int row);  // 1-based
void TextPutChar(uint8_t ch);        // writes at the cursor and moves right
void TextWrite(std::string_view text);

}  // namespace zeno
