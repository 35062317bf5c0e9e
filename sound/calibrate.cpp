#include "platform/platform.h"
#include "sound/note_player.h"

namespace zeno {

int16_t Tempo = 0;
uint16_t NoteCut = 0;
double DelayFactor = 0.77;

void ResetNotePlayer() {
  Tempo = 0;
  NoteCut = 0;
  DelayFactor = 0.77;
}

double ClockHundredths() {
  TimeOfDay t = TimeNow();
  return t.seconds * 100.0 + t.hundredths;
}

void CalibrateDelay() {
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    // Keep the measurement inside one minute. Each round waits a millisecond
    // so that a clock that only moves in waits moves on.
    while (TimeNow().seconds >= 54) WaitMs(1);
    double t1 = ClockHundredths();
    WaitMs(1000);
    double t2 = ClockHundredths();
    sum += t2 - t1;
  }
  // A clock that stood still or stepped back measures nothing: assume an exact delay.
  DelayFactor = sum > 0 ? 77.0 / (sum / 3.0) : 0.77;
}

void StartSoundServices() {
  NoteCut = 0;
  CalibrateDelay();
}

}  // namespace zeno
