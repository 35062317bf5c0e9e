/*
 * Walks tables of steps and turns each step into a note, a wait, a sweep or a change to the shared
 * Tempo and NoteCut. A waiting key gives false, which PlaySteps and PlayPhrases pass up at once,
 * skipping the rest; PlayPiece drops that result and silences the speaker.
 */
#include "sound/tunes_steps.h"

#include "platform/platform.h"
#include "sound/note_player.h"

namespace zeno {

bool SweepTones(unsigned fromHz, unsigned toHz, uint32_t stepMicroseconds, SweepMode mode) {
  const int direction = toHz >= fromHz ? 1 : -1;
  // The end test comes after the tone, so both ends sound: 264 to 296 gives 33 tones, and equal
  // ends give one. The key test comes before it, so a key found on the last tone still gives
  // false.
  for (unsigned hz = fromHz;; hz += direction) {
    StartTone(hz);
    if (stepMicroseconds % 1000 == 0) {
      WaitMs(static_cast<uint16_t>(stepMicroseconds / 1000));
    } else {
      WaitMicroseconds(stepMicroseconds);
    }
    if (mode == SweepMode::SilenceEachStep) SilenceSpeaker();
    if (mode == SweepMode::KeyTestEachStep && KeyWaiting()) return false;
    if (hz == toHz) return true;
  }
}

namespace {

bool PlayStep(const Step& step) {
  switch (step.kind) {
    case StepKind::Note:
      PlayNote(NoteTable[step.pitch], step.amount);
      return true;
    case StepKind::Pairs:
      for (int i = 0; i < step.amount; ++i) {
        PlayNote(NoteTable[step.pitch], 64);
        PlayNote(static_cast<uint16_t>(NoteTable[step.pitch] + step.from), 64);
      }
      return true;
    case StepKind::Tempo:
      Tempo = step.amount;
      return true;
    case StepKind::Cut:
      NoteCut = static_cast<uint16_t>(step.amount);
      return true;
    case StepKind::Gap:
      NoteGap();
      return true;
    case StepKind::Sweep:
      // Table sweeps count in whole milliseconds, so they take the WaitMs branch: 4 becomes 4000
      // microseconds, then WaitMs(4).
      return SweepTones(step.from, step.to, step.stepMs * 1000u, step.mode);
    case StepKind::Pause:
      WaitMs(static_cast<uint16_t>(step.amount));
      return true;
    case StepKind::Silence:
      SilenceSpeaker();
      return true;
    case StepKind::KeyTest:
      return !KeyWaiting();
  }
  return true;
}

}  // namespace

bool PlaySteps(Phrase steps) {
  for (const Step& step : steps) {
    if (!PlayStep(step)) return false;
  }
  return true;
}

bool PlayPhrases(std::span<const Phrase> phrases) {
  for (Phrase phrase : phrases) {
    if (!PlaySteps(phrase)) return false;
  }
  return true;
}

void PlayPiece(std::span<const Phrase> phrases) {
  PlayPhrases(phrases);
  SilenceSpeaker();
}

}  // namespace zeno
