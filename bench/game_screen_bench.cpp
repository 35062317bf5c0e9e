// The game screen drawn whole, and the redraw after a restore, to compare with
// a plain copy of the frame (BM_FrameCopy) in the same run: the counter
// frame_copies is each redraw's cost in frame copies. Both are timed in the
// thread's CPU time, so the ratio holds on a busy machine too.
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>

#include "core/random.h"
#include "core/save_record.h"
#include "game/new_game.h"
#include "host/headless_host.h"
#include "persist/saved_game.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/galaxy_map.h"
#include "ui/graphics.h"
#include "ui/layout.h"

namespace zeno {
namespace {

double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Seconds per plain copy of the 640x480 frame, measured now.
double FrameCopySeconds() {
  static std::array<uint8_t, kScreenWidth * kScreenHeight> target;
  constexpr int kCopies = 2000;
  const double started = ThreadSeconds();
  for (int i = 0; i < kCopies; ++i) {
    std::memcpy(target.data(), TheScreen().pixels.data(), target.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  return (ThreadSeconds() - started) / kCopies;
}

// A four-player game a few turns in: ships in flight with cargo and gauges lit.
SaveRecord FourPlayerGame() {
  Game = GameState{};
  Game.PlayerCount = 4;
  SeedRandom(300);
  OpenGraphicsScreen();
  SetGamePalette();
  GenerateGalaxy();
  CreateMotherships();
  for (int p = 1; p <= kMaxPlayers; ++p) Game.PlayerStatus[p] = kPlayerAlive;
  Game.TurnNumber = 6;
  for (int p = 1; p <= kMaxPlayers; ++p)
    for (int s = 1; s <= kShipsWithBoxes; ++s) {
      Mothership& m = Game.Ships[p][s];
      m.Origin = HomeSectorOf(4, p);
      m.Destination = {3, 3, 2};
      m.WarpTurn = static_cast<uint8_t>(s);
      m.ArrivalTurn = 9;
      m.BattleFleets = 1000;
      m.WeaponsPlatforms = 100;
    }
  return EncodeSaveRecord(Game);
}

template <typename Redraw>
void MeasureRedraw(benchmark::State& state, Redraw redraw) {
  HeadlessHost host;
  BindHost(&host);
  const SaveRecord record = FourPlayerGame();
  const double copy = FrameCopySeconds();
  const double started = ThreadSeconds();
  for (auto _ : state) {
    redraw(record);
    benchmark::DoNotOptimize(TheScreen().pixels.data());
  }
  const double spent = ThreadSeconds() - started;
  state.counters["frame_copies"] = spent / static_cast<double>(state.iterations()) / copy;
  BindHost(nullptr);
}

void BM_GameScreenRedraw(benchmark::State& state) {
  MeasureRedraw(state, [](const SaveRecord&) {
    Game.CurrentPlayer = 2;
    DrawGalaxyScreen();
    DrawAllSectorMarks();
    DrawBanner();
    DrawTurnBox();
  });
}
BENCHMARK(BM_GameScreenRedraw);

void BM_RestoreRedraw(benchmark::State& state) {
  MeasureRedraw(state, [](const SaveRecord& record) { ApplySavedGame(record); });
}
BENCHMARK(BM_RestoreRedraw);

}  // namespace
}  // namespace zeno
