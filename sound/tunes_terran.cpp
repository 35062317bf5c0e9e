// The Terran Federation's music, in D major: a stately processional anthem
// in the manner of a trumpet voluntary, and a bright fanfare made of the
// anthem's opening call, its half close and one closing note.
#include "sound/note_player.h"
#include "sound/tunes.h"
#include "sound/tunes_steps.h"

namespace zeno {

namespace {

// clang-format off
constexpr Step kTerranTempo[] = {SetTempo(130)};

// Each phrase ends with a key test.
constexpr Step kAnthemCall[] = {
    {A4, 16}, {D5, 16}, {Fs5, 16}, {A5, 8}, {Fs5, 16}, {D5, 16}, {Fs5, 32}, {G5, 32}, {A5, 16},
    {D6, 8}, {Rest, 32},
    kKeyTest,
};
constexpr Step kAnthemAnswer[] = {
    {D6, 16}, {Cs6, 16}, {B5, 16}, {A5, 8}, {Rest, 64}, {A5, 16}, {G5, 16}, {Fs5, 16}, {E5, 16},
    {Fs5, 8}, {Rest, 64},
    kKeyTest,
};
constexpr Step kAnthemRise[] = {
    {G5, 16}, {A5, 16}, {B5, 16}, {G5, 16}, {E5, 8}, {Rest, 64}, {E5, 16}, {Fs5, 16}, {A5, 16},
    {Fs5, 8}, {D5, 8}, {Rest, 64},
    kKeyTest,
};
// Ends on the leading tone: the fanfare resolves it with its closing note.
constexpr Step kAnthemHalfClose[] = {
    {B5, 8}, {A5, 16}, {G5, 16}, {Fs5, 16}, {E5, 32}, {Fs5, 32}, {G5, 16}, {E5, 16}, {Cs5, 8},
    {Rest, 16},
    kKeyTest,
};
constexpr Step kAnthemClimb[] = {
    {Fs5, 16}, {G5, 16}, {A5, 8}, {Rest, 64}, {A5, 16}, {B5, 16}, {Cs6, 16}, {D6, 8}, {Rest, 64},
    {D6, 16}, {Cs6, 16}, {A5, 8},
    kKeyTest,
};
constexpr Step kAnthemTurn[] = {
    {B5, 16}, {A5, 16}, {G5, 16}, {Fs5, 16}, {G5, 8}, {E5, 16}, {Rest, 64}, {E5, 16}, {Fs5, 16},
    {G5, 16}, {A5, 8}, {Rest, 64},
    kKeyTest,
};
constexpr Step kAnthemSummit[] = {
    {B5, 8}, {Rest, 64}, {B5, 16}, {Cs6, 16}, {D6, 16}, {E6, 16}, {Fs6, 8}, {Rest, 16}, {D6, 16},
    {B5, 16}, {A5, 8}, {Rest, 64},
    kKeyTest,
};
constexpr Step kAnthemCallAgain[] = {
    {A4, 16}, {D5, 16}, {Fs5, 16}, {A5, 8}, {Rest, 64}, {A5, 16}, {D6, 16}, {Fs6, 8}, {E6, 16},
    {Cs6, 16}, {D6, 8}, {Rest, 64},
    kKeyTest,
};
constexpr Step kAnthemApproach[] = {
    {B5, 16}, {G5, 16}, {E5, 16}, {Cs5, 8}, {Rest, 64}, {Cs5, 16}, {D5, 16}, {E5, 16},
    {Rest, 16}, {E5, 8}, {A5, 64}, {Rest, 16},
    kKeyTest,
};
constexpr Step kAnthemClose[] = {
    {D5, 16}, {Fs5, 16}, {A5, 16}, {D6, 8}, {Rest, 64}, {D6, 16}, {Cs6, 32}, {B5, 32}, {A5, 16},
    {E5, 16}, {Cs5, 16}, {D5, 8}, {D5, 8}, {D5, 8},
    kKeyTest,
};
constexpr Step kFanfareClose[] = {{D5, 8}};

constexpr Phrase kTerranAnthem[] = {
    kTerranTempo,
    kAnthemCall, kAnthemAnswer, kAnthemRise, kAnthemHalfClose,
    kAnthemClimb, kAnthemTurn, kAnthemSummit,
    kAnthemCallAgain, kAnthemApproach, kAnthemClose,
};

constexpr Phrase kTerranFanfare[] = {kTerranTempo, kAnthemCall, kAnthemHalfClose, kFanfareClose};
// clang-format on

}  // namespace

void TerranFanfare() {
  PlayPiece(kTerranFanfare);
}

void TerranAnthem() {
  PlayPiece(kTerranAnthem);
}

}  // namespace zeno
