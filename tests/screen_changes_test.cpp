// The window shows only the part of the screen marked changed since the last
// present, so every pixel a drawing operation writes must lie in the box it
// marks: checked for each operation at the screen's edges and beyond, and
// for every present of whole games played through the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "draw/graphics.h"
#include "game/program.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

using Pixels = std::array<uint8_t, kScreenWidth * kScreenHeight>;

// The box around every pixel that differs between two pictures.
ScreenArea Differences(const Pixels& before, const Pixels& after) {
  ScreenArea box{kScreenWidth, kScreenHeight, -1, -1};
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const size_t i = static_cast<size_t>(y) * kScreenWidth + x;
      if (before[i] == after[i]) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  return box;
}

bool Within(const ScreenArea& inner, const ScreenArea& outer) {
  return inner.Empty() ||
         (!outer.Empty() && inner.left >= outer.left && inner.right <= outer.right &&
          inner.top >= outer.top && inner.bottom <= outer.bottom);
}

ScreenArea Widened(const ScreenArea& box, int by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

std::string Describe(const ScreenArea& box) {
  return "(" + std::to_string(box.left) + "," + std::to_string(box.top) + ")-(" +
         std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
}

TEST(ScreenChangesTest, MarksGatherIntoOneClippedBox) {
  Screen screen;
  screen.MarkPresented();
  EXPECT_FALSE(screen.drawn);
  EXPECT_TRUE(screen.changed.Empty());
  screen.MarkChanged(30, 40, 10, 20);  // corners in any order
  EXPECT_EQ(screen.changed, (ScreenArea{10, 20, 30, 40}));
  screen.MarkChanged(600, 5, 700, 6, 2);  // widened, then clipped
  EXPECT_EQ(screen.changed, (ScreenArea{10, 3, kScreenWidth - 1, 40}));
  // Off the screen: nothing more to show, yet the screen was drawn on.
  screen.MarkPresented();
  screen.MarkChanged(-50, -50, -1, -1);
  screen.MarkChanged(1LL << 40, 0, 1LL << 41, 10);
  EXPECT_TRUE(screen.drawn);
  EXPECT_TRUE(screen.changed.Empty());
  screen.MarkAllChanged();
  EXPECT_EQ(screen.changed, kWholeScreen);
}

struct Operation {
  const char* name;
  std::function<void()> draw;
  // Marks no more than a pixel around what it draws; a line that crosses
  // the screen from far outside marks the box of its clipped end points, and
  // text marks its line with room for any glyph's parts around it.
  bool tight = true;
};

const uint8_t kImagePixels[6] = {1, 2, 3, 4, 5, 6};

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"line", [] { DrawLine(10, 20, 300, 111); }},
      {"line right to left", [] { DrawLine(300, 111, 10, 20); }},
      {"steep line", [] { DrawLine(50, 400, 61, 5); }},
      {"thick line",
       [] {
         SetThickLines(true);
         DrawLine(61, 5, 50, 400);
       }},
      {"thick line on the edge",
       [] {
         SetThickLines(true);
         DrawLine(0, 479, 639, 479);
       }},
      {"line across the screen", [] { DrawLine(-50, -20, 700, 500); }, false},
      {"line wholly off the screen", [] { DrawLine(-50, -20, -10, -500); }},
      {"exclusive-or line",
       [] {
         SetWriteMode(WriteMode::Xor);
         DrawLine(5, 5, 100, 7);
       }},
      {"rectangle", [] { DrawRectangle(90, 80, 20, 30); }},
      {"thick rectangle",
       [] {
         SetThickLines(true);
         DrawRectangle(428, 18, 490, 123);
       }},
      {"rectangle over the edge", [] { DrawRectangle(600, 470, 700, 500); }},
      {"bar", [] { DrawBar(300, 200, 100, 150); }},
      {"bar over the edge", [] { DrawBar(-10, -10, 5, 5); }},
      {"circle", [] { DrawCircle(200, 200, 10); }},
      {"circle over the corner", [] { DrawCircle(0, 0, 30); }},
      {"huge circle", [] { DrawCircle(320, 240, 2000); }},
      {"dot of a circle", [] { DrawCircle(5, 5, 0); }},
      {"no circle", [] { DrawCircle(5, 5, -3); }},
      {"disc", [] { DrawFilledDisc(630, 470, 25); }},
      {"image",
       [] {
         PutImage(10, 20, Image{3, 2, kImagePixels});
       }},
      {"image over the edge",
       [] {
         PutImage(638, -1, Image{3, 2, kImagePixels});
       }},
      {"pixel", [] { PutPixel(639, 479, 9); }},
      {"pixel off the screen", [] { PutPixel(640, 0, 9); }},
      {"bitmap text",
       [] {
         SetTextStyle(TextFont::Bitmap, 2);
         DrawText(20, 30, "Fleet 12!");
       },
       false},
      {"centred small text",
       [] {
         SetTextStyle(TextFont::Small, 4);
         SetTextJustify(HJustify::Centre);
         DrawText(320, 470, "WEAPONS: 9 (j, q, g)");
       },
       false},
      {"small pixel-face text",
       [] {
         SetTextStyle(TextFont::Small, 1);
         DrawText(3, 3, "turn: 1");
       },
       false},
      {"large sans-serif text",
       [] {
         SetTextStyle(TextFont::SansSerif, 10);
         DrawText(-30, 240, "Zenosphere!");
       },
       false},
      {"stretched text",
       [] {
         SetTextStyle(TextFont::SansSerif, 0);
         SetTextRatio(3, 1, 1, 2);
         DrawText(100, 100, "WAY");
       },
       false},
  };
  return operations;
}

TEST(ScreenChangesTest, EveryOperationMarksWhatItDraws) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.name);
    OpenGraphicsScreen();
    SetGamePalette();
    ResetDrawingState();
    SetColor(9);  // the screen is all 0: every pixel drawn changes
    SetFillColor(12);
    Screen& screen = TheScreen();
    const Pixels before = screen.pixels;
    screen.MarkPresented();
    operation.draw();
    const ScreenArea drawn = Differences(before, screen.pixels);
    EXPECT_TRUE(screen.drawn);
    EXPECT_TRUE(Within(drawn, screen.changed))
        << "drew " << Describe(drawn) << ", marked " << Describe(screen.changed);
    // A mark too large costs every frame.
    if (operation.tight && !drawn.Empty()) {
      EXPECT_TRUE(Within(screen.changed, Widened(drawn, 1)))
          << "drew " << Describe(drawn) << ", marked " << Describe(screen.changed);
    }
  }
}

// Checks at every present that nothing was drawn outside the box marked.
class ChangeCheckingHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void Present(const Screen& screen) override {
    HeadlessHost::Present(screen);
    if (screen.mode == Screen::Mode::Graphics && shown_ && screen.palette == palette_) {
      const ScreenArea drawn = Differences(pixels_, screen.pixels);
      if (!Within(drawn, screen.changed) && strays.size() < 5)
        strays.push_back("present " + std::to_string(present_count()) + ": drew " +
                         Describe(drawn) + ", marked " + Describe(screen.changed));
      ++checked;
    }
    shown_ = screen.mode == Screen::Mode::Graphics;
    pixels_ = screen.pixels;
    palette_ = screen.palette;
  }
  std::vector<std::string> strays;
  int checked = 0;

 private:
  bool shown_ = false;
  Pixels pixels_{};
  std::array<uint32_t, 16> palette_{};
};

// Set-up, turns of production, launches with the destination cursor, and
// the battles, reports and messages they bring.
std::string PlayedKeys(uint32_t seed) {
  std::mt19937 random(seed);
  const auto below = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
  static constexpr const char* kMoves[] = {"{UP}", "{DOWN}", "{LEFT}", "{RIGHT}"};
  static constexpr const char* kOthers[] = {"D", "D", "D", "1", "2", "{ENTER}", "P", "Q", "0"};
  std::string keys = std::string("xNN") + char('2' + below(3));
  for (int i = 0; i < 120; ++i) {
    if (below(4) == 0) {
      keys += "L" + std::to_string(1 + below(3)) + "k";
      for (uint32_t m = 1 + below(6); m > 0; --m) keys += kMoves[below(4)];
      keys += "{ENTER}" + std::to_string(below(300)) + "{ENTER}" + std::to_string(below(50)) +
              "{ENTER}{SPACE}k";
    } else {
      keys += kOthers[below(std::size(kOthers))];
    }
  }
  return keys;
}

TEST(ScreenChangesTest, EveryPresentOfAGameShowsAllThatChanged) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(testing::ScratchDir("game"));
    KeyScriptResult keys = ParseKeyScript(PlayedKeys(seed));
    ASSERT_EQ(keys.error, "");
    Game = GameState{};
    ChangeCheckingHost host(std::move(keys.keys));
    RunProgram(host);
    BindHost(nullptr);
    std::filesystem::current_path(home);
    EXPECT_GT(host.checked, 100);
    EXPECT_EQ(host.strays, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zeno
