// The graphics screen's drawing operations. Every operation that can draw in
// exclusive-or mode touches each of its pixels exactly once, so drawing the
// same thing twice leaves the screen as it was.
//
// A whole game screen is tens of thousands of short runs of pixels, so each
// operation fetches the screen once and writes rows through a pointer, and
// straight lines and rectangles are filled as blocks rather than pixel by pixel.
#include "draw/raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "draw/graphics.h"
#include "platform/screen.h"

namespace zeno {

namespace {

struct DrawState {
  uint8_t colour = 15;
  uint8_t fill = 15;
  bool thick = false;
  WriteMode mode = WriteMode::Copy;
};
DrawState state;

bool OnScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// Blocks at most this many pixels narrower than the canvas are filled in one go.
constexpr int kMaxGap = 128;

// The same run of `count` pixels on `rows` rows `stride` apart. Most runs
// are a few pixels (a letter's stroke, the side of a frame), where a call to
// memset costs more than the bytes: two overlapping stores cover any length
// up to twice the store's size. The choice is made once per block.
void FillRows(uint8_t* p, size_t count, size_t rows, size_t stride, uint8_t colour) {
  const uint64_t word = 0x0101010101010101ULL * colour;
  const uint32_t half = static_cast<uint32_t>(word);
  if (count > 16) {
    for (size_t i = 0; i < rows; ++i, p += stride) std::memset(p, colour, count);
  } else if (count >= 8) {
    for (size_t i = 0; i < rows; ++i, p += stride) {
      std::memcpy(p, &word, 8);
      std::memcpy(p + count - 8, &word, 8);
    }
  } else if (count >= 4) {
    for (size_t i = 0; i < rows; ++i, p += stride) {
      std::memcpy(p, &half, 4);
      std::memcpy(p + count - 4, &half, 4);
    }
  } else if (count == 1) {
    for (size_t i = 0; i < rows; ++i, p += stride) *p = colour;
  } else {  // 2 or 3
    for (size_t i = 0; i < rows; ++i, p += stride) {
      p[0] = colour;
      p[count / 2] = colour;
      p[count - 1] = colour;
    }
  }
}

void XorRows(uint8_t* p, size_t count, size_t rows, size_t stride, uint8_t colour) {
  for (size_t i = 0; i < rows; ++i, p += stride)
    for (size_t j = 0; j < count; ++j) p[j] ^= colour;
}

void Apply(uint8_t& pixel, uint8_t colour, WriteMode mode) {
  pixel = mode == WriteMode::Xor ? static_cast<uint8_t>(pixel ^ colour) : colour;
}

// A copy of a few bytes, word by word: the compiler's own expansion of a
// short copy of unknown length (a string move) costs more than the bytes.
void CopyShort(uint8_t* to, const uint8_t* from, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, from + i, 8);
    std::memcpy(to + i, &word, 8);
  }
  for (; i < count; ++i) to[i] = from[i];
}

// The block from (x1, y1) to (x2, y2) inclusive, clipped; nothing when x1 > x2
// or y1 > y2.
void Block(const Canvas& canvas, long long x1, long long y1, long long x2, long long y2,
           uint8_t colour, WriteMode mode) {
  x1 = std::max(x1, 0LL);
  y1 = std::max(y1, 0LL);
  x2 = std::min<long long>(x2, canvas.width - 1);
  y2 = std::min<long long>(y2, canvas.height - 1);
  if (x1 > x2 || y1 > y2) return;
  const size_t count = static_cast<size_t>(x2 - x1 + 1);
  const size_t rows = static_cast<size_t>(y2 - y1 + 1);
  uint8_t* const p = canvas.Row(static_cast<int>(y1)) + x1;
  const size_t stride = static_cast<size_t>(canvas.width);
  if (mode == WriteMode::Copy) {
    FillRows(p, count, rows, stride, colour);
  } else {
    XorRows(p, count, rows, stride, colour);
  }
}

long long FloorDiv(__int128 p, long long q) {  // q > 0
  constexpr __int128 kFast = static_cast<__int128>(1) << 62;
  if (p > -kFast && p < kFast) {  // every line on the screen: plain 64-bit division
    const long long n = static_cast<long long>(p);
    return n / q - ((n % q != 0 && n < 0) ? 1 : 0);
  }
  const __int128 quotient = p / q;
  return static_cast<long long>((p % q != 0 && p < 0) ? quotient - 1 : quotient);
}

// Where a line's minor coordinate falls exactly halfway between two pixels:
// by default the larger one is taken; a pull point (in half pixels) takes the
// one nearer to it instead.
struct TieRule {
  bool pull = false;
  long long x2 = 0;  // doubled coordinates of the pull point
  long long y2 = 0;
};

// The pixels of a line, each once: one pixel per step along the major axis,
// its minor coordinate rounded from the exact line; a thick line adds the
// neighbours on both sides along the minor axis. The end points are ordered
// along the major axis first, so both directions give the same pixels.
template <typename Plot>
void ForEachLinePixel(const Canvas& canvas, int x1, int y1, int x2, int y2, bool thick, TieRule tie,
                      Plot plot) {
  const bool xMajor =
      std::abs(static_cast<long long>(x2) - x1) >= std::abs(static_cast<long long>(y2) - y1);
  int a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;  // a major, b minor
  int a2 = xMajor ? x2 : y2, b2 = xMajor ? y2 : x2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int aLimit = (xMajor ? canvas.width : canvas.height) - 1;
  const long long da = static_cast<long long>(a2) - a1;
  const long long db = static_cast<long long>(b2) - b1;
  const long long pull2 = xMajor ? tie.y2 : tie.x2;
  const int half = thick ? 1 : 0;
  const long long aStart = std::max(a1, 0);
  // b = b1 + floor((2 db t + da) / 2 da) with t = a - a1, kept as a quotient
  // and a remainder stepped along with a.
  const long long q = std::max<long long>(2 * da, 1);
  const long long stepUp = da == 0 ? 0 : 2 * db;
  long long b = b1;
  long long r = da;    // at t = 0 the quotient is 0 and the remainder da
  if (aStart != a1) {  // clipped at the canvas's edge: start part way along
    const __int128 first = static_cast<__int128>(2) * db * (aStart - a1) + da;
    b = b1 + FloorDiv(first, q);
    r = static_cast<long long>(first - static_cast<__int128>(b - b1) * q);
  }
  for (long long a = aStart; a <= std::min(a2, aLimit); ++a) {
    long long minor = b;
    // r == 0: the exact line passes halfway between minor - 1 and minor.
    if (r == 0 && da != 0 && tie.pull && std::abs(2 * (b - 1) - pull2) < std::abs(2 * b - pull2))
      --minor;
    for (int offset = -half; offset <= half; ++offset) {
      const long long x = xMajor ? a : minor + offset;
      const long long y = xMajor ? minor + offset : a;
      if (x >= 0 && x < canvas.width && y >= 0 && y < canvas.height)
        plot(static_cast<int>(x), static_cast<int>(y));
    }
    r += stepUp;
    if (r >= q) {
      r -= q;
      ++b;
    } else if (r < 0) {
      r += q;
      --b;
    }
  }
}

// A line along a row or a column is the block ForEachLinePixel would step
// through: its length along the line, 1 or 3 pixels across (its minor
// coordinate never falls halfway, so no tie rule applies). False for any
// other line.
bool StraightLine(const Canvas& canvas, int x1, int y1, int x2, int y2, bool thick, uint8_t colour,
                  WriteMode mode) {
  const long long half = thick ? 1 : 0;
  if (y1 == y2) {
    Block(canvas, std::min(x1, x2), y1 - half, std::max(x1, x2), y1 + half, colour, mode);
    return true;
  }
  if (x1 == x2) {
    Block(canvas, x1 - half, std::min(y1, y2), x1 + half, std::max(y1, y2), colour, mode);
    return true;
  }
  return false;
}

// Any line in the given mode.
void Line(const Canvas& canvas, int x1, int y1, int x2, int y2, bool thick, TieRule tie,
          uint8_t colour, WriteMode mode) {
  if (StraightLine(canvas, x1, y1, x2, y2, thick, colour, mode)) return;
  uint8_t* const pixels = canvas.pixels;
  const size_t width = static_cast<size_t>(canvas.width);
  if (mode == WriteMode::Copy) {
    ForEachLinePixel(canvas, x1, y1, x2, y2, thick, tie,
                     [=](int x, int y) { pixels[y * width + x] = colour; });
  } else {
    ForEachLinePixel(canvas, x1, y1, x2, y2, thick, tie,
                     [=](int x, int y) { pixels[y * width + x] ^= colour; });
  }
}

// Marks the pixels of one drawing call, so shapes whose parts meet (the
// octants of a circle) touch every pixel once. The marks cover only the
// call's own box, so a small shape works in a small piece of memory.
class PixelSet {
 public:
  void Begin(int left, int top, int width, int height) {
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (stamps_.size() < size) stamps_.resize(size, 0);
    if (++generation_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0);
      generation_ = 1;
    }
    left_ = left;
    top_ = top;
    width_ = width;
  }
  bool Add(int x, int y) {  // true when (x, y) is new in this call; (x, y) in the box
    uint16_t& stamp = stamps_[Index(x, y)];
    if (stamp == generation_) return false;
    stamp = generation_;
    return true;
  }
  bool Has(int x, int y) const { return stamps_[Index(x, y)] == generation_; }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y - top_) * static_cast<size_t>(width_) +
           static_cast<size_t>(x - left_);
  }
  std::vector<uint16_t> stamps_;
  uint16_t generation_ = 0;
  int left_ = 0, top_ = 0, width_ = 0;
};
PixelSet pixelSet;

// The midpoint circle: every point of the outline, in octant order (points
// where octants meet come more than once).
template <typename Plot>
void ForEachCirclePoint(int cx, int cy, int radius, Plot plot) {
  int x = 0;
  int y = radius;
  int d = 1 - radius;
  while (x <= y) {
    for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
      plot(cx + px, cy + py);
      plot(cx - px, cy + py);
      plot(cx + px, cy - py);
      plot(cx - px, cy - py);
    }
    if (d < 0) {
      d += 2 * x + 3;
    } else {
      d += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

// Far beyond any circle that can show on the screen with its centre near
// it; keeps the midpoint arithmetic well inside int.
constexpr int kMaxRadius = 1 << 20;

bool CircleMissesScreen(int cx, int cy, int radius) {
  return radius < 0 || radius > kMaxRadius || static_cast<long long>(cx) + radius < 0 ||
         static_cast<long long>(cx) - radius >= kScreenWidth ||
         static_cast<long long>(cy) + radius < 0 ||
         static_cast<long long>(cy) - radius >= kScreenHeight;
}

// Outline of the circle in `colour`; when `fill` is given, the pixels inside
// the outline as well, each pixel once. Only the circle's own rows are touched.
void Circle(int cx, int cy, int radius, uint8_t colour, const uint8_t* fill) {
  TheScreen().MarkChanged(cx, cy, cx, cy, radius);
  const Canvas screen = ScreenCanvas();
  if (CircleMissesScreen(cx, cy, radius)) return;
  const int left = std::max(cx - radius, 0);
  const int right = std::min(cx + radius, kScreenWidth - 1);
  const int top = std::max(cy - radius, 0);
  const int bottom = std::min(cy + radius, kScreenHeight - 1);
  const WriteMode mode = state.mode;
  // The outline's leftmost and rightmost x on each of those rows.
  std::array<int, kScreenHeight> rowMin;
  std::array<int, kScreenHeight> rowMax;
  std::fill(rowMin.begin() + top, rowMin.begin() + bottom + 1, kScreenWidth);
  std::fill(rowMax.begin() + top, rowMax.begin() + bottom + 1, -1);
  const auto extend = [&](int x, int y) {
    rowMin[y] = std::min(rowMin[y], x);
    rowMax[y] = std::max(rowMax[y], x);
  };
  if (mode == WriteMode::Copy) {
    // A pixel written twice in copy mode keeps the later colour, so the
    // inside is filled as whole rows between the outline's ends and the
    // outline drawn over it.
    if (fill) {
      ForEachCirclePoint(cx, cy, radius, [&](int x, int y) {
        if (y >= top && y <= bottom) extend(x, y);
      });
      for (int y = top; y <= bottom; ++y)
        Block(screen, rowMin[y] + 1, y, rowMax[y] - 1, y, *fill, WriteMode::Copy);
    }
    ForEachCirclePoint(cx, cy, radius, [&](int x, int y) {
      if (y >= top && y <= bottom && x >= 0 && x < kScreenWidth) screen.Row(y)[x] = colour;
    });
    return;
  }
  pixelSet.Begin(left, top, right - left + 1, bottom - top + 1);
  ForEachCirclePoint(cx, cy, radius, [&](int x, int y) {
    if (y < top || y > bottom) return;
    extend(x, y);
    if (x >= 0 && x < kScreenWidth && pixelSet.Add(x, y)) Apply(screen.Row(y)[x], colour, mode);
  });
  if (!fill) return;
  for (int y = top; y <= bottom; ++y) {
    const int from = std::max(rowMin[y] + 1, 0);
    const int to = std::min(rowMax[y] - 1, kScreenWidth - 1);
    uint8_t* const row = screen.Row(y);
    for (int x = from; x <= to; ++x)
      if (!pixelSet.Has(x, y)) Apply(row[x], *fill, mode);
  }
}

// The ring between two nested rectangles: every pixel of `outer` not inside
// `inner` (which may be empty), each once: the rows above and below the
// inner one whole, the rows beside it as two sides.
void Frame(int ox1, int oy1, int ox2, int oy2, int ix1, int iy1, int ix2, int iy2) {
  const Canvas screen = ScreenCanvas();
  const uint8_t colour = state.colour;
  const WriteMode mode = state.mode;
  if (ix1 > ix2 || iy1 > iy2) {
    Block(screen, ox1, oy1, ox2, oy2, colour, mode);
    return;
  }
  Block(screen, ox1, oy1, ox2, iy1 - 1, colour, mode);
  Block(screen, ox1, iy1, ix1 - 1, iy2, colour, mode);
  Block(screen, ix2 + 1, iy1, ox2, iy2, colour, mode);
  Block(screen, ox1, iy2 + 1, ox2, oy2, colour, mode);
}

}  // namespace

Canvas ScreenCanvas() {
  Screen& screen = TheScreen();
  return Canvas{screen.pixels.data(), kScreenWidth, kScreenHeight};
}

void PlainLine(int x1, int y1, int x2, int y2, uint8_t colour) {
  TheScreen().MarkChanged(x1, y1, x2, y2);
  Line(ScreenCanvas(), x1, y1, x2, y2, false, TieRule{}, colour, WriteMode::Copy);
}

void StrokeLine(const Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour,
                long long pullX2, long long pullY2) {
  if (canvas.pixels == TheScreen().pixels.data()) TheScreen().MarkChanged(x1, y1, x2, y2);
  Line(canvas, x1, y1, x2, y2, false, TieRule{true, pullX2, pullY2}, colour, WriteMode::Copy);
}

void PlainBlock(int x1, int y1, int x2, int y2, uint8_t colour) {
  TheScreen().MarkChanged(x1, y1, x2, y2);
  PlainBlock(ScreenCanvas(), x1, y1, x2, y2, colour);
}

void PlainBlock(const Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, canvas.width - 1);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, canvas.height - 1);
  if (x1 > x2 || y1 > y2) return;
  // pixels between one row's end and the next's start
  const int gap = canvas.width - (x2 - x1 + 1);
  // (the saved gaps must fit their store, which has a row for each of the screen's)
  if (gap > kMaxGap || y1 == y2 || canvas.height > kScreenHeight) {
    Block(canvas, x1, y1, x2, y2, colour, WriteMode::Copy);
    return;
  }
  // A wide block is one long fill from its first pixel to its last, with the
  // short gaps between its rows saved before and put back after: much
  // faster than a fill per row, and what keeps a whole-screen redraw cheap.
  static std::array<uint8_t, kMaxGap * kScreenHeight> saved;
  uint8_t* const store = saved.data();
  uint8_t* const first = canvas.Row(y1) + x1;
  uint8_t* gapStart = canvas.Row(y1) + x2 + 1;
  uint8_t* at = store;
  for (int y = y1; y < y2; ++y, gapStart += canvas.width, at += gap) CopyShort(at, gapStart, gap);
  std::memset(first, colour, static_cast<size_t>(y2 - y1) * canvas.width + (x2 - x1 + 1));
  gapStart = canvas.Row(y1) + x2 + 1;
  at = store;
  for (int y = y1; y < y2; ++y, gapStart += canvas.width, at += gap) CopyShort(gapStart, at, gap);
}

void OpenGraphicsScreen() {
  Screen& screen = TheScreen();
  screen.mode = Screen::Mode::Graphics;
  screen.palette = kStandardColours;
  screen.pixels.fill(0);
  state = DrawState{};
  screen.MarkAllChanged();
}

void ResetDrawingState() {
  state = DrawState{};
  ResetTextStyle();
}

void SetGamePalette() {
  Screen& screen = TheScreen();
  screen.palette = kStandardColours;
  std::swap(screen.palette[0], screen.palette[7]);
  screen.MarkAllChanged();
}

void ClearScreen() {
  TheScreen().pixels.fill(0);
  TheScreen().MarkAllChanged();
}

void SetColor(uint8_t colour) {
  state.colour = colour & 0x0F;
}
uint8_t GetColor() {
  return state.colour;
}
void SetFillColor(uint8_t colour) {
  state.fill = colour & 0x0F;
}
void SetThickLines(bool thick) {
  state.thick = thick;
}
void SetWriteMode(WriteMode mode) {
  state.mode = mode;
}

void DrawLine(int x1, int y1, int x2, int y2) {
  TheScreen().MarkChanged(x1, y1, x2, y2, 1);  // and a thick line's sides
  Line(ScreenCanvas(), x1, y1, x2, y2, state.thick, TieRule{}, state.colour, state.mode);
}

// A thick outline is centred on the 1-pixel one, its corners filled square.
void DrawRectangle(int x1, int y1, int x2, int y2) {
  TheScreen().MarkChanged(x1, y1, x2, y2, 1);  // and a thick outline's sides
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int half = state.thick ? 1 : 0;
  const long long ox1 = static_cast<long long>(x1) - half, oy1 = static_cast<long long>(y1) - half;
  const long long ox2 = static_cast<long long>(x2) + half, oy2 = static_cast<long long>(y2) + half;
  const auto clamp = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, -2, kScreenWidth + 2));
  };
  Frame(clamp(ox1), clamp(oy1), clamp(ox2), clamp(oy2), clamp(ox1 + 1 + 2 * half),
        clamp(oy1 + 1 + 2 * half), clamp(ox2 - 1 - 2 * half), clamp(oy2 - 1 - 2 * half));
}

// Bars, images and single pixels always write in copy mode.
void DrawBar(int x1, int y1, int x2, int y2) {
  PlainBlock(x1, y1, x2, y2, state.fill);
}

void DrawCircle(int x, int y, int radius) {
  Circle(x, y, radius, state.colour, nullptr);
}

void DrawFilledDisc(int x, int y, int radius) {
  Circle(x, y, radius, state.colour, &state.fill);
}

void PutImage(int x, int y, const Image& image) {
  TheScreen().MarkChanged(x, y, 1LL * x + image.width - 1, 1LL * y + image.height - 1);
  const Canvas screen = ScreenCanvas();
  if (!image.pixels || image.width <= 0 || image.height <= 0) return;
  const long long left = std::max<long long>(x, 0);
  const long long right =
      std::min<long long>(static_cast<long long>(x) + image.width - 1, kScreenWidth - 1);
  if (left > right) return;
  for (int row = 0; row < image.height; ++row) {
    const long long sy = static_cast<long long>(y) + row;
    if (sy < 0 || sy >= kScreenHeight) continue;
    const uint8_t* source = image.pixels + static_cast<size_t>(row) * image.width + (left - x);
    std::memcpy(screen.Row(static_cast<int>(sy)) + left, source,
                static_cast<size_t>(right - left + 1));
  }
}

void PutPixel(int x, int y, uint8_t colour) {
  TheScreen().MarkChanged(x, y, x, y);
  const Canvas screen = ScreenCanvas();
  if (OnScreen(x, y)) screen.Row(y)[x] = colour & 0x0F;
}

uint8_t GetPixel(int x, int y) {
  return OnScreen(x, y) ? TheScreen().At(x, y) : 0;
}

}  // namespace zeno
