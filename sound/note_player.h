// The note player: pitches, note values, tempo and the start-up timing
// calibration that keeps every tune the same length on every machine.
#pragma once

#include <array>
#include <cstdint>

namespace zeno {

// Index 0 is the rest; 1..61 run chromatically from C2 to C7.
extern const std::array<uint16_t, 62> NoteTable;

extern int16_t Tempo;
extern uint16_t NoteCut;
extern double DelayFactor;
// Tempo, cut and delay factor as the program starts (before the calibration).
void ResetNotePlayer();

// Sounds the frequency (0 = rest) for the note value's duration; the tone keeps sounding.
void PlayNote(uint16_t frequency, int16_t noteValue);
// Silence, then 5 ms.
void NoteGap();

// The sound subsystem's start-up step: NoteCut := 0, then CalibrateDelay.
void StartSoundServices();
void CalibrateDelay();
// Seconds x 100 + hundredths of the time of day.
double ClockHundredths();

}  // namespace zeno
