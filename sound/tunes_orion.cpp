// The Orion Freeworlds' jig, in D major: a slow air played twice, a phrase
// that gathers pace (played twice, each time quicker), then the jig itself in
// 6/8: part A twice and part B twice. A jig eighth is a thirty-second here;
// a sixty-fourth and a sixty-fourth rest make it short and springy, and
// running sixty-fourths make the rolls of part B. Part A is also the fanfare.
#include "sound/note_player.h"
#include "sound/tunes.h"
#include "sound/tunes_steps.h"

namespace zeno {

namespace {

// clang-format off
// Played twice at tempo 25. Each phrase of the jig ends with a key test.
constexpr Step kSlowAir[] = {
    {A4, 16}, {D5, 16}, {Fs5, 16}, {A5, 8}, {G5, 16}, {Fs5, 32}, {E5, 16}, {D5, 16}, {E5, 16},
    {Fs5, 8}, {E5, 16}, {D5, 8},
    kKeyTest,
};

// Played at tempo 45, then 55.
constexpr Step kGatheringPace[] = {
    {A4, 32}, {B4, 32}, {D5, 16}, {Fs5, 32}, {E5, 32}, {D5, 16}, {A4, 16}, {B4, 16}, {D5, 32},
    {E5, 32}, {Fs5, 16}, {A5, 16}, {G5, 16}, {Fs5, 32}, {E5, 32}, {D5, 16},
    kKeyTest,
};

// Part A, eight bars.
constexpr Step kJigPartA[] = {
    {A4, 64}, {Rest, 64}, {D5, 64}, {Rest, 64}, {Fs5, 64}, {Rest, 64}, {A5, 16}, {Fs5, 32},
    {G5, 16}, {E5, 32}, {Cs5, 64}, {Rest, 64}, {D5, 64}, {Rest, 64}, {E5, 64}, {Rest, 64},
    kKeyTest,
    {D5, 64}, {Rest, 64}, {Fs5, 64}, {Rest, 64}, {A5, 64}, {Rest, 64}, {D6, 16}, {A5, 32},
    kKeyTest,
    {B5, 64}, {Rest, 64}, {A5, 64}, {Rest, 64}, {G5, 64}, {Rest, 64}, {Fs5, 16}, {E5, 32},
    kKeyTest,
    {D5, 64}, {Rest, 64}, {E5, 64}, {Rest, 64}, {Fs5, 64}, {Rest, 64}, {G5, 64}, {Rest, 64},
    {A5, 64}, {Rest, 64}, {B5, 64}, {Rest, 64}, kKeyTest,
    {A5, 16}, {Fs5, 16}, {D5, 16}, kKeyTest,
    {B4, 64}, {Rest, 64}, {Cs5, 64}, {Rest, 64}, {D5, 64}, {Rest, 64}, {E5, 64}, {Rest, 64},
    {Fs5, 64}, {Rest, 64}, {G5, 64}, {Rest, 64}, kKeyTest,
    {E5, 64}, {Rest, 64}, {Cs5, 64}, {Rest, 64}, {D5, 16}, {A4, 16}, kKeyTest,
};

// Part B, eight bars; it leads back into its repeat.
constexpr Step kJigPartB[] = {
    {Fs5, 64}, {G5, 64}, {A5, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {Rest, 64}, {D5, 64},
    {Rest, 64}, {B4, 64}, {Rest, 64}, kKeyTest,
    {Cs5, 64}, {D5, 64}, {E5, 64}, {Fs5, 64}, {E5, 64}, {D5, 64}, {Cs5, 64}, {Rest, 64},
    {E5, 64}, {Rest, 64}, {A5, 64}, {Rest, 64}, kKeyTest,
    {B5, 64}, {Cs6, 64}, {D6, 64}, {Cs6, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Rest, 64}, {E5, 64},
    {Rest, 64}, {Cs5, 64}, {Rest, 64}, kKeyTest,
    {D5, 64}, {E5, 64}, {Fs5, 64}, {G5, 64}, {A5, 32}, {Fs5, 64}, {Rest, 64}, {D5, 64},
    {Rest, 64}, {A4, 64}, {Rest, 64}, kKeyTest,
    {G5, 64}, {A5, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {E5, 64}, {Rest, 64}, {G5, 64},
    {Rest, 64}, {B5, 64}, {Rest, 64}, kKeyTest,
    {A5, 64}, {B5, 64}, {Cs6, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {Rest, 64}, {A5, 64},
    {Rest, 64}, {D6, 64}, {Rest, 64}, kKeyTest,
    {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {E5, 64}, {D5, 64}, {Cs5, 64}, {Rest, 64}, {E5, 64},
    {Rest, 64}, {A5, 64}, {Rest, 64}, kKeyTest,
    {G5, 64}, {Rest, 64}, {Fs5, 64}, {Rest, 64}, {E5, 64}, {Rest, 64}, {Cs5, 32}, {A4, 16},
    kKeyTest,
};

// Part B played the second time: a springier fourth bar and the close on D.
constexpr Step kJigPartBLast[] = {
    {Fs5, 64}, {G5, 64}, {A5, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {Rest, 64}, {D5, 64},
    {Rest, 64}, {B4, 64}, {Rest, 64}, kKeyTest,
    {Cs5, 64}, {D5, 64}, {E5, 64}, {Fs5, 64}, {E5, 64}, {D5, 64}, {Cs5, 64}, {Rest, 64},
    {E5, 64}, {Rest, 64}, {A5, 64}, {Rest, 64}, kKeyTest,
    {B5, 64}, {Cs6, 64}, {D6, 64}, {Cs6, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Rest, 64}, {E5, 64},
    {Rest, 64}, {Cs5, 64}, {Rest, 64}, kKeyTest,
    {D5, 64}, {E5, 64}, {Fs5, 64}, {G5, 64}, {A5, 64}, {Rest, 64}, {Fs5, 64}, {Rest, 64},
    {D5, 64}, {Rest, 64}, {A4, 64}, {Rest, 64}, kKeyTest,
    {G5, 64}, {A5, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {E5, 64}, {Rest, 64}, {G5, 64},
    {Rest, 64}, {B5, 64}, {Rest, 64}, kKeyTest,
    {A5, 64}, {B5, 64}, {Cs6, 64}, {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {Rest, 64}, {A5, 64},
    {Rest, 64}, {D6, 64}, {Rest, 64}, kKeyTest,
    {B5, 64}, {A5, 64}, {G5, 64}, {Fs5, 64}, {E5, 64}, {D5, 64}, {Cs5, 64}, {Rest, 64}, {E5, 64},
    {Rest, 64}, {A5, 64}, {Rest, 64}, kKeyTest,
    {G5, 64}, {Rest, 64}, {Fs5, 64}, {Rest, 64}, {E5, 64}, {Rest, 64}, {Cs5, 32}, {D5, 16},
    kKeyTest,
};

constexpr Step kTempo25[] = {SetTempo(25)};
constexpr Step kTempo45[] = {SetTempo(45)};
constexpr Step kTempo55[] = {SetTempo(55)};
constexpr Step kTempo60[] = {SetTempo(60)};

constexpr Phrase kOrionJig[] = {
    kTempo25, kSlowAir, kSlowAir,
    kTempo45, kGatheringPace,
    kTempo55, kGatheringPace,
    kTempo60, kJigPartA, kJigPartA, kJigPartB, kJigPartBLast,
};

constexpr Phrase kOrionFanfare[] = {kTempo60, kJigPartA};
// clang-format on

}  // namespace

void OrionFanfare() {
  PlayPiece(kOrionFanfare);
}

void OrionJig() {
  PlayPiece(kOrionJig);
}

}  // namespace zeno
