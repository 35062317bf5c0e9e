// The one setting of the game: whether the pieces of music and effects play.
#pragma once

#include "core/game_state.h"

namespace zeno {

inline bool SoundOn() {
  return Game.SoundFlag == 'y';
}

}  // namespace zeno
