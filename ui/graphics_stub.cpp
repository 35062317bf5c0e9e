// TEMPORARY: stands in for the rasterizer until it lands. Delete when ui/graphics.cpp exists.
#include "ui/graphics.h"
#include "ui/screen.h"
#include "ui/text_screen.h"
#include "ui/render.h"

namespace zeno {
// The local static is built on the first call and shared from then on, so a mode set by
// OpenGraphicsScreen or OpenTextScreen is what later callers see.
Screen& TheScreen() { static Screen s; return s; }
void OpenGraphicsScreen() { TheScreen().mode = Screen::Mode::Graphics; }
void SetGamePalette() {}
void ClearScreen() {}
void SetColor(uint8_t) {}
// Gives 0 whatever SetColor was passed, as no drawing state is kept.
uint8_t GetColor() { return 0; }
void SetFillColor(uint8_t) {}
void SetThickLines(bool) {}
void SetWriteMode(WriteMode) {}
void DrawLine(int, int, int, int) {}
void DrawRectangle(int, int, int, int) {}
void DrawBar(int, int, int, int) {}
void DrawCircle(int, int, int) {}
void DrawFilledDisc(int, int, int) {}
void PutImage(int, int, const Image&) {}
void PutPixel(int, int, uint8_t) {}
uint8_t GetPixel(int, int) { return 0; }
bool FontsReady() { return true; }
void SetTextStyle(TextFont, int) {}
void SetTextRatio(int, int, int, int) {}
void SetTextJustify(HJustify, VJustify) {}
void DrawText(int, int, std::string_view) {}
// With zero width, centring text by half its width leaves x unchanged.
int TextWidth(std::string_view) { return 0; }
void OpenTextScreen() { TheScreen().mode = Screen::Mode::Text; }
void TextClear() {}
void TextSetAttribute(uint8_t, uint8_t) {}
void TextGoTo(int, int) {}
void TextPutChar(uint8_t) {}
void TextWrite(std::string_view) {}
// Ignores the screen and its mode. The assign both sizes the buffer to 307200 pixels and
// overwrites old ones, so a reused image keeps nothing from before.
void RenderScreen(const Screen&, RgbImage& out) { out.width = 640; out.height = 480; out.pixels.assign(640 * 480, 0); }
}  // namespace zeno
