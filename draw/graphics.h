// Drawing on the 640x480 graphics screen. Coordinates are inclusive; the
// drawing state (colours, line width, write mode, font, size, justification)
// is global and stays as the last caller left it.
#pragma once

#include <cstdint>
#include <string_view>

namespace zeno {

enum class WriteMode : uint8_t { Copy, Xor };
enum class TextFont : uint8_t { Bitmap, Small, SansSerif };
enum class HJustify : uint8_t { Left, Centre };
enum class VJustify : uint8_t { Centre };

// A 16-colour image: width x height palette indices, row by row.
struct Image {
  int width = 0;
  int height = 0;
  const uint8_t* pixels = nullptr;
};

// Switches to the graphics screen and sets the palette: the standard 16 colours
// with entries 0 and 7 exchanged (0 light grey, 7 black).
void OpenGraphicsScreen();
void SetGamePalette();
// The drawing state as the program starts: colours 15, thin lines, copy
// mode, the bitmap font at step 1, left-justified.
void ResetDrawingState();

void ClearScreen();  // whole surface to colour 0
void SetColor(uint8_t colour);
uint8_t GetColor();
void SetFillColor(uint8_t colour);
void SetThickLines(bool thick);  // 3 px when true, 1 px otherwise
// Lines, rectangles, circles and discs follow the write mode; bars, images,
// single pixels and text always draw in copy mode.
void SetWriteMode(WriteMode mode);

void DrawLine(int x1, int y1, int x2, int y2);
void DrawRectangle(int x1, int y1, int x2, int y2);
void DrawBar(int x1, int y1, int x2, int y2);  // filled, no outline
void DrawCircle(int x, int y, int radius);
void DrawFilledDisc(int x, int y, int radius);  // fill colour inside, outline in drawing colour
void PutImage(int x, int y, const Image& image);
void PutPixel(int x, int y, uint8_t colour);
uint8_t GetPixel(int x, int y);

// Text. A step 1..10 selects a preset size; a ratio scales the natural size
// directly and replaces the step until a font and step are set again.
void SetTextStyle(TextFont font, int step);
void SetTextRatio(int widthNum, int widthDen, int heightNum, int heightDen);
void SetTextJustify(HJustify horizontal, VJustify vertical = VJustify::Centre);
void DrawText(int x, int y, std::string_view text);
int TextWidth(std::string_view text);  // in pixels at the current style

}  // namespace zeno
