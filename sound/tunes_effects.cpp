// The three effects: the launch and landing sweeps and the battle noise.
#include "core/random.h"
#include "platform/platform.h"
#include "sound/note_player.h"
#include "sound/tunes.h"
#include "sound/tunes_steps.h"

namespace zeno {

namespace {

// Steps of the battle noise that have no timed wait still take this long, so
// that a fall from 2112 to 600 Hz is heard (about 38 ms) rather than skipped.
constexpr uint32_t kUntimedStepUs = 25;

// A: bursts of screaming falls, each burst ending in a 20 ms hold.
void ScreamingFalls() {
  const int bursts = Roll(8);
  for (int i = 0; i < bursts; ++i) {
    const int falls = Roll(11);
    for (int j = 0; j < falls; ++j) SweepTones(2112, 600, kUntimedStepUs);
    WaitMs(20);
  }
}

// B: short low falls, 1 ms a step.
void ShellWhistles() {
  const int falls = Roll(11);
  for (int j = 0; j < falls; ++j) SweepTones(700, 550, 1000);
}

// C: long fast falls; each step is an idle count instead of a timed wait.
void DivingFalls() {
  const int falls = Roll(11);
  for (int j = 0; j < falls; ++j) SweepTones(1000, 50, kUntimedStepUs);
}

// D: low rises, 1 ms a step.
void EngineRises() {
  const int rises = Roll(11);
  for (int j = 0; j < rises; ++j) SweepTones(100, 200, 1000);
}

// E: a rising tone chopped against a fixed one, 1 ms each.
void Crackle() {
  const unsigned low = static_cast<unsigned>(Roll(500));
  const unsigned other = static_cast<unsigned>(Roll(800));
  for (unsigned hz = low; hz <= low + 150; ++hz) {
    StartTone(hz);
    WaitMs(1);
    StartTone(other);
    WaitMs(1);
  }
}

// Which burst a draw of 1..12 plays.
void PlayBurst(int draw) {
  if (draw <= 2) {
    ScreamingFalls();
  } else if (draw <= 4) {
    ShellWhistles();
  } else if (draw <= 6) {
    DivingFalls();
  } else if (draw <= 8) {
    EngineRises();
  } else {
    Crackle();
  }
}

}  // namespace

void LaunchSweep() {
  SweepTones(750, 1000, 12000, SweepMode::SilenceEachStep);
}

void LandingSweep() {
  SweepTones(1000, 750, 12000, SweepMode::SilenceEachStep);
}

void BattleNoise() {
  // A fresh seed each time: the game rules that draw afterwards draw from it.
  SeedRandom(HundredthsSinceMidnight());
  Tempo = 100;
  for (int i = 0; i < 5; ++i) {
    SweepTones(100, 250, 4000);
    if (KeyWaiting()) {
      SilenceSpeaker();
      return;
    }
  }
  for (int i = 0; i < 17; ++i) {
    if (KeyWaiting()) {
      SilenceSpeaker();
      return;
    }
    PlayBurst(Roll(12));
  }
  SilenceSpeaker();
}

}  // namespace zeno
