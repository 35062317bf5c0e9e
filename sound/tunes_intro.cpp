// The main theme: a space march in A major and 6/8. A fanfare call opens it
// once; then the march plays over and over: strain A, strain A again with a
// second ending, a trio in D major, and strain A with the closing bars. The
// melody glides into its leading tone (G to G#) in strain A and into the
// trio's keynote (C to D) in the trio: a sweep, a cut, then the note.
#include "platform/platform.h"
#include "sound/note_player.h"
#include "sound/tunes.h"
#include "sound/tunes_steps.h"

namespace zeno {

namespace {

// clang-format off

// The call: once, before the march.
constexpr Step kOpening[] = {
    SetTempo(105),
    {E4, 16}, kGap, {E4, 16}, kGap, {E4, 16}, {A4, 8}, {Cs5, 16}, {E5, 8}, {Rest, 16}, {D5, 16},
    {Cs5, 16}, {B4, 16}, {Cs5, 32}, {D5, 32}, {E5, 16}, kGap, {E5, 16}, {B4, 16},
};

// Strain A. Each phrase is two bars and ends with a key test.
constexpr Step kMarchA1[] = {
    {E4, 16}, kGap, {E4, 16}, kGap, {E4, 16}, {A4, 8}, {B4, 16},
    {Cs5, 16}, kGap, {Cs5, 16}, {A4, 16}, {E5, 8}, {E5, 16},
    kKeyTest,
};
constexpr Step kMarchA2[] = {
    {D5, 16}, {E5, 32}, {D5, 32}, {Cs5, 16}, {B4, 8}, {A4, 16},
    Sweep(393, 417, 4), Cut(96), {Gs4, 8}, {A4, 16}, {B4, 16}, kGap, {B4, 16}, kGap, {B4, 16},
    kKeyTest,
};
constexpr Step kMarchA3[] = {
    {E4, 16}, kGap, {E4, 16}, kGap, {E4, 16}, {B4, 8}, {Cs5, 16},
    {D5, 16}, kGap, {D5, 16}, {B4, 16}, {Gs5, 8}, {Gs5, 16},
    kKeyTest,
};
constexpr Step kMarchA4[] = {
    {Fs5, 16}, kGap, {E5, 16}, kGap, {D5, 16}, {Cs5, 8}, {B4, 16},
    {A4, 16}, {B4, 16}, {Cs5, 16}, {B4, 8}, {E4, 16},
    kKeyTest,
};
constexpr Step kMarchA5[] = {
    {A4, 16}, kGap, {A4, 16}, kGap, {A4, 16}, {Cs5, 8}, {E5, 16},
    {A5, 16}, kGap, {A5, 16}, {Gs5, 16}, {Fs5, 8}, {E5, 16},
    kKeyTest,
};
constexpr Step kMarchA6[] = {
    {D5, 16}, kGap, {D5, 16}, kGap, {D5, 16}, {Fs5, 8}, {D5, 16},
    {Cs5, 16}, kGap, {Cs5, 16}, {E5, 16}, {A4, 8}, {A4, 16},
    kKeyTest,
};
constexpr Step kMarchA7[] = {
    {B4, 16}, {Cs5, 16}, {D5, 16}, {E5, 16}, kGap, {E5, 16}, {Fs5, 16},
    {Gs5, 8}, kGap, {E5, 16}, {B5, 8}, {Gs5, 16},
    kKeyTest,
};

// The three endings of strain A.
constexpr Step kMarchEndingToRepeat[] = {
    {A5, 16}, {Gs5, 16}, {Fs5, 16}, {E5, 16}, {D5, 16}, {B4, 16},
    {A4, 16}, kGap, {A4, 16}, kGap, {A4, 16}, {E4, 8}, kGap, {E4, 16}, kGap,
    kKeyTest,
};
constexpr Step kMarchEndingToTrio[] = {
    {A5, 16}, {Gs5, 16}, {Fs5, 16}, {E5, 16}, {D5, 16}, {B4, 16},
    {A4, 8}, {Cs5, 16}, {A4, 16}, kGap, {A4, 16}, kGap, {A4, 16},
    kKeyTest,
};
// The one rest of the march is its breath before it starts again.
constexpr Step kMarchFinalBars[] = {
    {A5, 16}, {Gs5, 16}, {Fs5, 16}, {E5, 16}, {D5, 16}, {B4, 16},
    {A4, 16}, kGap, {A4, 16}, {E5, 16}, {A5, 8}, {Rest, 16},
    kKeyTest,
};

// The trio, in D major.
constexpr Step kTrio1[] = {
    Sweep(264, 296, 4), Cut(128), {D4, 8}, {Fs4, 16}, {A4, 8}, {D5, 16},
    {Cs5, 16}, kGap, {Cs5, 16}, {B4, 16}, {A4, 8}, {A4, 16},
    kKeyTest,
};
constexpr Step kTrio2[] = {
    {G4, 16}, {Fs4, 16}, {E4, 16}, {Fs4, 8}, {G4, 16},
    {A4, 16}, kGap, {A4, 16}, {Fs4, 16}, {E4, 8}, {E4, 16},
    kKeyTest,
};
constexpr Step kTrio3[] = {
    Sweep(264, 296, 4), Cut(128), {D4, 8}, {Fs4, 16}, {A4, 8}, {D5, 16},
    {E5, 16}, kGap, {E5, 16}, {D5, 16}, {Cs5, 8}, {B4, 16},
    kKeyTest,
};
constexpr Step kTrio4[] = {
    {A4, 16}, {B4, 16}, {Cs5, 16}, {D5, 8}, {A4, 16},
    {B4, 16}, kGap, {B4, 16}, {Cs5, 16}, {D5, 8}, {D5, 16},
    kKeyTest,
};
constexpr Step kTrio5[] = {
    {Fs5, 16}, kGap, {Fs5, 16}, kGap, {Fs5, 16}, {E5, 8}, {D5, 16},
    {E5, 16}, kGap, {E5, 16}, kGap, {E5, 16}, {D5, 8}, {Cs5, 16},
    kKeyTest,
};
constexpr Step kTrio6[] = {
    {D5, 16}, {Cs5, 16}, {B4, 16}, {A4, 8}, {Fs4, 16},
    {G4, 16}, kGap, {G4, 16}, {B4, 16}, {A4, 8}, {A4, 16},
    kKeyTest,
};
constexpr Step kTrio7[] = {
    Sweep(264, 296, 4), Cut(128), {D4, 8}, {E4, 16}, {Fs4, 8}, {G4, 16},
    {A4, 16}, kGap, {A4, 16}, {D5, 16}, {Fs5, 8}, {E5, 16},
    kKeyTest,
};
constexpr Step kTrio8[] = {
    {D5, 16}, {E5, 16}, {Fs5, 16}, {A5, 8}, {Fs5, 16},
    {E5, 8}, {D5, 16}, {B4, 16}, {Gs4, 16}, {E4, 16}, kGap,
    kKeyTest,
};

// A march pass starts with a key test: the theme ends there when a key is waiting.
constexpr Step kPassStart[] = {kKeyTest};

constexpr Phrase kMarchPass[] = {
    kPassStart,
    kMarchA1, kMarchA2, kMarchA3, kMarchA4, kMarchA5, kMarchA6, kMarchA7, kMarchEndingToRepeat,
    kMarchA1, kMarchA2, kMarchA3, kMarchA4, kMarchA5, kMarchA6, kMarchA7, kMarchEndingToTrio,
    kTrio1,   kTrio2,   kTrio3,   kTrio4,   kTrio5,   kTrio6,   kTrio7,   kTrio8,
    kMarchA1, kMarchA2, kMarchA3, kMarchA4, kMarchA5, kMarchA6, kMarchA7, kMarchFinalBars,
};
// clang-format on

}  // namespace

void IntroTheme() {
  if (PlaySteps(kOpening)) {
    while (PlayPhrases(kMarchPass)) {
    }
  }
  SilenceSpeaker();
}

}  // namespace zeno
