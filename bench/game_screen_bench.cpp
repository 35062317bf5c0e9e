// The game screen drawn whole, and the redraw after a restore; the counter
// frame_copies is each redraw's cost in plain copies of the frame.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "core/save_record.h"
#include "core/sector_order.h"
#include "draw/graphics.h"
#include "frame_copies.h"
#include "game/new_game.h"
#include "host/headless/headless_host.h"
#include "persist/saved_game.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "screen/galaxy_map.h"
#include "screen/layout.h"

namespace zeno {
namespace {

// A four-player game a few turns in: ships in flight with cargo and gauges lit.
SaveRecord FourPlayerGame() {
  Game = GameState{};
  Game.PlayerCount = 4;
  SeedRandom(300);
  OpenGraphicsScreen();
  SetGamePalette();
  GenerateGalaxy();
  CreateMotherships();
  for (int p = 1; p <= kMaxPlayers; ++p) {
    Game.PlayerStatus[p] = kPlayerAlive;
    Game.PlanetCount[p] = 1;
  }
  Game.TurnNumber = 6;
  for (int p = 1; p <= kMaxPlayers; ++p)
    for (int s = 1; s <= kShipsWithBoxes; ++s) {
      Mothership& m = Game.Ships[p][s];
      m.Origin = HomeSectorOf(4, p);
      m.Destination = {3, 3, 2};
      m.WarpTurn = static_cast<uint8_t>(s);
      m.ArrivalTurn = static_cast<int16_t>(Game.TurnNumber +
                                           SectorDistance(m.Origin, m.Destination) - m.WarpTurn);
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
  CountFrameCopies(state, [&] { redraw(record); });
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
  MeasureRedraw(state, [&](const SaveRecord& record) {
    if (!ApplySavedGame(record)) state.SkipWithError("the restore refused the game");
  });
}
BENCHMARK(BM_RestoreRedraw);

}  // namespace
}  // namespace zeno
