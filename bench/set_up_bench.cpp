// The set-up screen drawn whole from a cleared frame; the counter frame_copies
// is its cost in plain copies of the frame.
#include <benchmark/benchmark.h>

#include "draw/graphics.h"
#include "frame_copies.h"
#include "game/turn.h"
#include "platform/screen.h"
#include "screen/colours.h"

namespace zeno {
namespace {

void BM_SetUpScreenRedraw(benchmark::State& state) {
  OpenGraphicsScreen();
  SetGamePalette();
  SetTextJustify(HJustify::Centre, VJustify::Centre);
  CountFrameCopies(state, [] {
    ClearScreen();
    DrawSetUpTitle();
    SetTextStyle(TextFont::Small, 4);
    SetColor(kYellow);
    DrawSetUpPrompt(125, "WOULD YOU LIKE SOUND? [Y/N]");
    DrawSetUpPrompt(135, "RESTORE SAVED GAME? [Y/N]");
    DrawSetUpPrompt(145, "ENTER NUMBER OF PLAYERS (2-4): ");
    DrawSetUpPrompt(155, "Zenosphere Allows 2 to 4 Players");
  });
}
BENCHMARK(BM_SetUpScreenRedraw);

}  // namespace
}  // namespace zeno
