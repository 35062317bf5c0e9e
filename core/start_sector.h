// Where the dialogs over the player's own sectors start.
#pragma once

#include <optional>

#include "core/game_state.h"

namespace zeno {

// The current player's home sector while it is still the player's own;
// after it has been lost, the player's first own sector in step order;
// nothing when the player owns no sector at all.
std::optional<SectorCoord> OwnStartSector();
// The same for `player` in `state`.
std::optional<SectorCoord> OwnStartSector(const GameState& state, int player);

}  // namespace zeno
