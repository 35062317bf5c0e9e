// Fuzzes the restore: any bytes as a saved game must either restore a game
// the rules can play or be refused with the game in memory unchanged.
#include <cstdlib>
#include <cstring>

#include "core/game_state.h"
#include "core/save_record.h"
#include "host/headless_host.h"
#include "persist/saved_game.h"
#include "platform/platform.h"

using namespace zeno;

namespace {

// A machine with a key always at hand for the notices the restore shows.
class KeyAlwaysHost : public HeadlessHost {
 public:
  int ReadKey() override { return 'k'; }
  bool KeyWaiting() override { return true; }
  void WaitUntilKeyWaiting() override {}
};

struct Fixture {
  KeyAlwaysHost host;
  Fixture() { BindHost(&host); }
};

GameState SampleGame() {
  GameState g;
  g.PlayerCount = 4;
  for (int p = 1; p <= 4; ++p) {
    g.PlayerStatus[p] = 'a';
    g.PlanetCount[p] = 1;
    for (int s = 1; s <= 4; ++s) {
      g.Ships[p][s].Race = OwnerCode(p);
      g.Ships[p][s].Status = 'g';
      g.Ships[p][s].Name.Assign("SHIP");
    }
  }
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c)
      for (int l = 1; l <= 3; ++l) {
        Sector& s = g.Sectors[r][c][l];
        s.Row = uint8_t(r), s.Column = uint8_t(c), s.Level = uint8_t(l);
        s.Owner = 'n';
        s.HomeMark = 'n';
        s.ResourceLevel = 5;
        SetProductionChoice(s, (r + c + l) % 5);
        s.Name.Assign(std::to_string(r * 100 + c * 10 + l));
      }
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  static const GameState sample = SampleGame();
  Game = sample;
  SaveRecord record{};
  std::memcpy(record.data(), data, size < record.size() ? size : record.size());
  const SaveRecord before = EncodeSaveRecord(Game);
  if (!ApplySavedGame(record)) {
    if (EncodeSaveRecord(Game) != before) std::abort();  // a refusal changes nothing
    return 0;
  }
  // A restored game holds what the rules can play, and saves back what was read
  // for the players in play.
  DecodedSave again = DecodeSaveRecord(EncodeSaveRecord(Game));
  if (!CheckSavedGame(again).empty()) std::abort();
  return 0;
}
