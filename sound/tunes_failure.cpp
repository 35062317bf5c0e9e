// The failure tune: four falling steps, each slower than the one before, the
// last one drawn out and fading in two echoes. It has no key test: a failure
// is always heard to the end.
#include "sound/note_player.h"
#include "sound/tunes.h"
#include "sound/tunes_steps.h"

namespace zeno {

namespace {

// clang-format off
constexpr Step kFailureTune[] = {
    SetTempo(110), {C5, 16}, {Rest, 16},
    SetTempo(100), {B4, 8}, {Rest, 32}, {As4, 8},
    SetTempo(80),  {Rest, 32}, {A4, 4}, {Rest, 32}, {A4, 16}, {Rest, 32}, {A4, 32},
};
// clang-format on

constexpr Phrase kFailurePiece[] = {kFailureTune};

}  // namespace

void FailureTune() {
  PlayPiece(kFailurePiece);
}

}  // namespace zeno
