// The Gorrean Empire's battle theme: a martial tune in E minor with a
// Phrygian F, dotted rhythms and crushed grace notes. Its two opening phrases
// are the fanfare and come back before the end, which slows down and then
// strikes its last four notes at a quicker pace.
#include "sound/note_player.h"
#include "sound/tunes.h"
#include "sound/tunes_steps.h"

namespace zeno {

namespace {

// clang-format off
constexpr Step kGorreanTempo[] = {SetTempo(100)};

// The call and its answer: the first eighteen notes, also the fanfare.
// Each phrase ends with a key test.
constexpr Step kBattleCall[] = {
    {E4, 8}, {E4, 16}, {F4, 16}, {E4, 8}, {B4, 8}, {C5, 16}, {B4, 16}, {A4, 8}, {B4, 8},
    kKeyTest,
};
constexpr Step kBattleAnswer[] = {
    {E5, 8}, {D5, 8}, {C5, 8}, {D5, 32}, {C5, 32}, {B4, 8}, {A4, 16}, {B4, 8}, {E4, 8},
    kKeyTest,
};

// The march through the middle, on B and then A.
constexpr Step kBattleMarch[] = {
    {B4, 8}, {C5, 16}, {B4, 16}, {Fs5, 8}, kKeyTest,
    {G5, 16}, {Fs5, 16}, {E5, 16}, {Fs5, 16}, {B4, 8}, kKeyTest,
    {C5, 8}, {D5, 16}, {C5, 16}, {G5, 8}, kKeyTest,
    {A5, 16}, {G5, 16}, {Fs5, 16}, {Ds5, 64}, {E5, 4}, kKeyTest,
    {A4, 16}, {B4, 16}, {C5, 16}, {A4, 16}, kKeyTest,
    {E5, 8}, {D5, 16}, {C5, 16}, kKeyTest,
    {B4, 16}, {A4, 16}, {Gs4, 16}, {A4, 16}, kKeyTest,
    {F5, 8}, {E5, 16}, {D5, 16}, kKeyTest,
    {C5, 16}, {B4, 16}, {A4, 32}, {B4, 32}, {C5, 16}, kKeyTest,
    {D5, 8}, {E5, 16}, {F5, 16}, kKeyTest,
    {E5, 16}, {D5, 16}, {C5, 16}, {B4, 16}, kKeyTest,
    {Gs4, 64}, {A4, 8}, {B4, 16}, {C5, 16}, kKeyTest,
    {D5, 16}, {C5, 32}, {B4, 32}, {A4, 16}, {Gs4, 16}, kKeyTest,
    {A4, 8}, {Gs4, 8}, {Fs4, 8}, {As4, 64}, {B4, 8}, kKeyTest,
};

// Slowing down, then the final stroke.
constexpr Step kBattleEnd[] = {
    SetTempo(90), {C5, 8}, {B4, 8},
    SetTempo(80), {A4, 8}, {Gs4, 8},
    SetTempo(70), {A4, 8}, {B4, 8},
    SetTempo(90), {E5, 16}, {B4, 16}, {G4, 16}, {E4, 4},
};

constexpr Phrase kGorreanFanfare[] = {kGorreanTempo, kBattleCall, kBattleAnswer};

constexpr Phrase kGorreanBattleTheme[] = {
    kGorreanTempo,
    kBattleCall, kBattleAnswer,
    kBattleMarch,
    kBattleCall, kBattleAnswer,
    kBattleEnd,
};
// clang-format on

}  // namespace

void GorreanFanfare() {
  PlayPiece(kGorreanFanfare);
}

void GorreanBattleTheme() {
  PlayPiece(kGorreanBattleTheme);
}

}  // namespace zeno
