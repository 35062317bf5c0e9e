// Alpha Centauri's music: signals rather than tunes. A stuttering 26-step
// rhythm on one high B is the fanfare; the anthem adds slow warbles of a note
// against itself a few Hz sharp, whistling glides, a long fall into low
// wails, rising sirens that listen for a key at every step, and a closing
// run that leaps between the lowest C and high notes.
#include "sound/note_player.h"
#include "sound/tunes.h"
#include "sound/tunes_steps.h"

namespace zeno {

namespace {

// clang-format off
// The signal: twelve B5s among fourteen rests.
constexpr Step kSignal[] = {
    {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 32}, {B5, 32},
    {Rest, 64}, {B5, 64}, {Rest, 64}, {Rest, 64}, {B5, 64}, {Rest, 32},
    {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 32},
    {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, {Rest, 32},
};
// The same with two of its rests sounded.
constexpr Step kSignalVariant[] = {
    {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 32}, {B5, 32},
    {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 64}, {B5, 64}, {Rest, 32},
    {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 32},
    {Rest, 64}, {B5, 64}, {Rest, 64}, {B5, 64}, {B5, 64}, {Rest, 32},
};

// After the first and second signal of the anthem.
constexpr Step kSignalBreakFirst[] = {
    kKeyTest, {Rest, 2}, {Rest, 8},
};
constexpr Step kSignalBreakSecond[] = {
    kKeyTest, {Rest, 4},
};
constexpr Step kSignalEnd[] = {
    kKeyTest,
};

// Each pair is a sixty-fourth and the same note a few Hz sharp.
constexpr Step kWarbles[] = {
    SetTempo(50),
    Pairs(C5, 10, 12), kKeyTest,
    Pairs(Cs5, 10, 12), kKeyTest,
    Pairs(D5, 10, 12), kKeyTest,
    Pairs(Ds5, 10, 12), kKeyTest,
    Pairs(E5, 10, 6), kKeyTest,
    SetTempo(110),
};
constexpr Step kAfterVariant[] = {
    kKeyTest, {Rest, 8},
    SetTempo(70),
};

// The middle section, played twice.
constexpr Step kWhistles[] = {
    Pairs(As5, 15, 6), kKeyTest,
    Sweep(1760, 1880, 1),
    Pairs(As6, 50, 5), kKeyTest,
    Pairs(A6, 50, 6), kKeyTest,
    Pairs(Gs6, 40, 12),
    kSilence,
};
// Second time only: a long fall, then three wails.
constexpr Step kFallAndWails[] = {
    Sweep(1668, 350, 1),
    Sweep(350, 450, 8, SweepMode::SilenceEachStep),
    Sweep(450, 400, 8, SweepMode::SilenceEachStep),
    Sweep(350, 450, 8, SweepMode::SilenceEachStep),
    Sweep(450, 400, 8, SweepMode::SilenceEachStep),
    Sweep(350, 450, 8, SweepMode::SilenceEachStep),
    Sweep(450, 400, 8, SweepMode::SilenceEachStep),
};
constexpr Step kSirensCue[] = {
    kKeyTest, SetTempo(110),
};
constexpr Step kSirens[] = {
    Sweep(1000, 1400, 1, SweepMode::KeyTestEachStep),
    Sweep(1000, 1400, 1, SweepMode::KeyTestEachStep),
    Sweep(1000, 1400, 1, SweepMode::KeyTestEachStep),
    Pause(500),
};
// First time: the low hum sounds on through the pause.
constexpr Step kLowHum[] = {
    {C2, 64}, Pause(500),
};
constexpr Step kClosingRun[] = {
    kKeyTest,
    {C2, 64}, {Rest, 64}, {Fs5, 64}, {Rest, 64}, {C2, 64}, {Rest, 64}, {C6, 64}, {Rest, 64},
    {C2, 64}, {Rest, 64}, {Fs6, 64}, {Rest, 64}, {C2, 64}, {Rest, 64}, {C7, 64}, {C2, 64},
};
// Second time: a short low thud, then silence.
constexpr Step kLowHumLast[] = {
    SetTempo(100), {C2, 64}, kSilence, Pause(500),
};

constexpr Step kTempo110[] = {SetTempo(110)};
constexpr Step kFanfarePause[] = {kSilence, Pause(1500)};

constexpr Phrase kCentaurianFanfare[] = {
    kTempo110, kSignal, kSignalEnd, kFanfarePause, kSignal, kSignalEnd,
};

constexpr Phrase kCentaurianAnthem[] = {
    kTempo110, kSignal, kSignalBreakFirst, kSignal, kSignalBreakSecond, kSignal, kSignalEnd,
    kWarbles,
    kSignalVariant, kAfterVariant,
    // The middle section, first time.
    kWhistles, kSirensCue, kSignal, kSirens, kLowHum, kClosingRun,
    // The middle section, second time.
    kWhistles, kFallAndWails, kSirensCue, kSignal, kSirens, kLowHumLast,
};
// clang-format on

}  // namespace

void CentaurianFanfare() {
  PlayPiece(kCentaurianFanfare);
}

void CentaurianAnthem() {
  PlayPiece(kCentaurianAnthem);
}

}  // namespace zeno
