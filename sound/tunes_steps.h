// The pieces are programs of steps kept as tables: notes, rests, gaps, tempo
// changes, glides and key tests. A small player walks the tables, so every
// tune reads as its notes and nothing else.
#pragma once

#include <cstdint>
#include <span>

#include "sound/pitches.h"

namespace zeno {

enum class StepKind : uint8_t {
  Note,     // PlayNote of a pitch (or the rest) and a note value; two notes of one
            // pitch in a row sound as one long note unless a gap parts them
  Pairs,    // sixty-fourths: the pitch, then the pitch detuned upwards, so many times
  Tempo,    // sets Tempo
  Cut,      // shortens the next note by so many duration units
  Gap,      // NoteGap: silence and 5 ms
  Sweep,    // one tone per Hz from one frequency to another
  Pause,    // a plain wait; the last tone keeps sounding
  Silence,  // silences the speaker
  KeyTest,  // the piece ends here if a key is waiting (the key is left unread)
};

enum class SweepMode : uint8_t {
  Plain,            // the tone of each step runs into the next
  SilenceEachStep,  // each step ends in silence
  KeyTestEachStep,  // a key test after every step
};

struct Step {
  StepKind kind = StepKind::Note;
  Pitch pitch = Rest;  // Note, Pairs
  int16_t amount = 0;  // note value, tempo, cut, pause ms, or number of pairs
  uint16_t from = 0;   // Sweep: first Hz; Pairs: Hz added to the detuned note
  uint16_t to = 0;     // Sweep: last Hz
  uint8_t stepMs = 0;  // Sweep: how long each Hz sounds
  SweepMode mode = SweepMode::Plain;

  constexpr Step() = default;
  // A note as {pitch, note value}; {Rest, 16} is a sixteenth rest.
  constexpr Step(Pitch p, int16_t noteValue) : pitch(p), amount(noteValue) {}
};

constexpr Step Simple(StepKind kind, int16_t amount = 0) {
  Step s;
  s.kind = kind;
  s.amount = amount;
  return s;
}
constexpr Step SetTempo(int16_t tempo) {
  return Simple(StepKind::Tempo, tempo);
}
constexpr Step Cut(int16_t units) {
  return Simple(StepKind::Cut, units);
}
constexpr Step Pause(int16_t ms) {
  return Simple(StepKind::Pause, ms);
}
constexpr Step kGap = Simple(StepKind::Gap);
constexpr Step kSilence = Simple(StepKind::Silence);
constexpr Step kKeyTest = Simple(StepKind::KeyTest);

constexpr Step Sweep(uint16_t fromHz, uint16_t toHz, uint8_t stepMs,
                     SweepMode mode = SweepMode::Plain) {
  Step s;
  s.kind = StepKind::Sweep;
  s.from = fromHz;
  s.to = toHz;
  s.stepMs = stepMs;
  s.mode = mode;
  return s;
}

constexpr Step Pairs(Pitch p, uint16_t detuneHz, int16_t count) {
  Step s;
  s.kind = StepKind::Pairs;
  s.pitch = p;
  s.from = detuneHz;
  s.amount = count;
  return s;
}

using Phrase = std::span<const Step>;

// One tone per Hz from `fromHz` to `toHz` (both included, either direction),
// each held `stepMicroseconds`. Gives false when a key test of a
// KeyTestEachStep sweep found a key.
bool SweepTones(unsigned fromHz, unsigned toHz, uint32_t stepMicroseconds,
                SweepMode mode = SweepMode::Plain);

// Plays the steps in order; false when a key test found a key waiting.
bool PlaySteps(Phrase steps);
bool PlayPhrases(std::span<const Phrase> phrases);

// Plays the phrases and leaves the speaker silent however the piece ended.
void PlayPiece(std::span<const Phrase> phrases);

}  // namespace zeno
