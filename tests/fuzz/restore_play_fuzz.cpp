// Fuzzes the restore and what follows it: the first 2480 bytes are a saved
// game, the bytes after it the keys typed in the player turns. A refused game
// leaves the game in memory unchanged; an accepted one is played for a few
// turns, and at every game-phase menu the game must be one the restore takes.
// The machine records nothing, so memory stays flat and leaks show.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game_state.h"
#include "core/random.h"
#include "core/save_record.h"
#include "draw/graphics.h"
#include "game/turn.h"
#include "persist/saved_game.h"
#include "platform/host.h"
#include "platform/platform.h"

using namespace zeno;

namespace {

constexpr int kTurns = 3;
// Keys given after the input's own run out, to finish a menu or two; a dialog
// that needs other keys ends the input there.
constexpr int kSpareKeys = 64;

// Virtual time, no window, no sound, a printer that takes anything. Between
// turns it answers the game-phase menu with "D" after checking the game.
class QuietHost : public Host {
 public:
  void Start(const uint8_t* keys, size_t count) {
    keys_ = keys;
    keysLeft_ = count;
    spareKeys_ = kSpareKeys;
    turnsLeft_ = kTurns;
    now_ = 0;
    playing = false;
  }
  bool playing = false;  // the restore has taken the game

  std::optional<std::string> OpenDisplay() override { return std::nullopt; }
  void CloseDisplay() override {}
  void Present(const Screen&) override {}

  int ReadKey() override {
    if (!playing) return 'k';       // the key that ends a refusal's notice
    if (Game.CurrentPlayer == 0) {  // the game-phase menu
      if (!CheckSavedGame(DecodeSaveRecord(EncodeSaveRecord(Game))).empty()) std::abort();
      if (turnsLeft_-- == 0) throw ProgramExit{0};
      return 'D';
    }
    if (keysLeft_ > 0) {
      --keysLeft_;
      return *keys_++;
    }
    if (spareKeys_-- > 0) return 'D';
    throw ProgramExit{0};
  }
  bool KeyWaiting() override { return true; }
  void WaitUntilKeyWaiting() override {}

  void StartTone(unsigned) override {}
  void Silence() override {}

  void WaitMicroseconds(uint32_t us) override { now_ += us; }
  TimeOfDay Now() override {
    const uint64_t hundredths = now_ / 10000 % (24ull * 360000);
    return {static_cast<int>(hundredths / 360000), static_cast<int>(hundredths / 6000 % 60),
            static_cast<int>(hundredths / 100 % 60), static_cast<int>(hundredths % 100)};
  }

  bool PrinterWrite(std::string_view, int&) override { return true; }
  void ConsoleLine(std::string_view) override {}

 private:
  const uint8_t* keys_ = nullptr;
  size_t keysLeft_ = 0;
  int spareKeys_ = 0;
  int turnsLeft_ = 0;
  uint64_t now_ = 0;
};

// The game in memory before each restore: a plain four-player state, whose
// docked ships stay in memory for the players a restored game leaves out.
GameState SampleGame() {
  GameState g;
  g.PlayerCount = 4;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    g.PlayerStatus[p] = 'a';
    g.PlanetCount[p] = 1;
    for (int s = 1; s <= kShipSlots; ++s) {
      g.Ships[p][s].Name.Assign(NewShipName(p, s));
      g.Ships[p][s].Race = OwnerCode(p);
      g.Ships[p][s].Status = 'g';
    }
  }
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        Sector& s = g.Sectors[r][c][l];
        s.Row = uint8_t(r), s.Column = uint8_t(c), s.Level = uint8_t(l);
        s.Owner = s.HomeMark = kNeutral;
        s.ResourceLevel = 5;
        SetProductionChoice(s, kProduceBattleFleets);
      }
  return g;
}

// What the run did, told when it ends.
struct Tally {
  long inputs = 0, restored = 0, turns = 0;
  ~Tally() {
    std::fprintf(stderr, "restore_play_fuzz: %ld inputs, %ld restored, %ld turns played\n", inputs,
                 restored, turns);
  }
};

struct Fixture {
  QuietHost host;
  Tally tally;
  GameState sample = SampleGame();
  Fixture() {
    BindHost(&host);
    OpenGraphicsScreen();
    SetGamePalette();
    SetTextJustify(HJustify::Centre, VJustify::Centre);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  ++fixture.tally.inputs;
  SaveRecord record{};
  const size_t recordBytes = size < record.size() ? size : record.size();
  std::memcpy(record.data(), data, recordBytes);
  fixture.host.Start(data + recordBytes, size - recordBytes);

  Game = fixture.sample;
  // An odd number of key bytes sets the sound on (the record has no place
  // for it: its reserved bytes must be zero).
  Game.SoundFlag = (size - recordBytes) % 2 ? 'y' : 'n';
  SeedRandom(12345);
  const SaveRecord before = EncodeSaveRecord(Game);
  try {
    if (!ApplySavedGame(record)) {
      if (EncodeSaveRecord(Game) != before) std::abort();  // a refusal changes nothing
      return 0;
    }
    ++fixture.tally.restored;
    fixture.host.playing = true;
    for (;;) {
      PlayTurn();
      ++fixture.tally.turns;
    }
  } catch (const ProgramExit&) {
  }
  return 0;
}
