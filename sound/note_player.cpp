#include "sound/note_player.h"

#include <cmath>

#include "platform/platform.h"

namespace zeno {

// Each A is exact; the other pitches sit a little sharp of equal temperament,
// and octaves 5, 6 and the top C are plain doublings of the octave below.
const std::array<uint16_t, 62> NoteTable = {
    0,  // rest
    // C     C#    D     D#    E     F     F#    G     G#    A     A#    B
    66, 70, 74, 78, 83, 88, 93, 98, 104, 110, 118, 125,                      // octave 2
    132, 139, 148, 156, 166, 175, 186, 196, 208, 220, 235, 249,              // octave 3
    264, 279, 296, 313, 332, 351, 373, 393, 417, 440, 470, 498,              // octave 4
    528, 558, 592, 626, 664, 702, 746, 786, 834, 880, 940, 996,              // octave 5
    1056, 1116, 1184, 1252, 1328, 1404, 1492, 1572, 1668, 1760, 1880, 1992,  // octave 6
    2112,                                                                    // C7
};

namespace {

// Duration units of a note value; a sixty-fourth is 62, not 62.5, and any
// value that is no note value plays as a whole note.
uint16_t BaseDuration(int16_t noteValue) {
  switch (noteValue) {
    case 1:
      return 4000;
    case 2:
      return 2000;
    case 4:
      return 1000;
    case 8:
      return 500;
    case 16:
      return 250;
    case 32:
      return 125;
    case 64:
      return 62;
    default:
      return 4000;
  }
}

}  // namespace

void PlayNote(uint16_t frequency, int16_t noteValue) {
  if (Tempo > 200) Tempo = 200;
  const int speed = 200 - Tempo;
  uint16_t base = BaseDuration(noteValue);
  // A cut as long as the note itself would leave nothing; it is ignored then.
  if (static_cast<uint16_t>(base - NoteCut) != 0) base = static_cast<uint16_t>(base - NoteCut);
  const double duration = (base / 100.0) * speed * DelayFactor;
  // std::round takes halves away from zero; the wait counts in 16 bits.
  const auto ms = static_cast<uint16_t>(static_cast<long long>(std::round(duration)));
  if (frequency == 0) {
    SilenceSpeaker();
  } else {
    StartTone(frequency);
  }
  WaitMs(ms);
  NoteCut = 0;
}

void NoteGap() {
  SilenceSpeaker();
  WaitMs(5);
}

}  // namespace zeno
