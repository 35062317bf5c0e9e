// Production: what one production of a sector adds by its choice, each
// player's sectors at the start of its production phase, and the neutral
// sectors once a turn.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace zeno {

// The units one production of fleets, platforms or bases adds: the
// sector's production level.
uint16_t UnitsPerProduction(const Sector& sector);
// One production of one sector by its current choice. Counts stop at 65535;
// a production level at the resource level turns the choice into nothing.
void ProduceSector(Sector& sector);
// Each sector of the player produces once, in step order.
void ProducePlayerSectors(GameState& state, int player);
// Each neutral sector produces, then chooses again: below its ceiling it
// raises its level; at the ceiling it builds fleets or bases at even odds
// (one draw of 1..2 a sector, in step order).
void ProduceNeutralSectors(GameState& state);

}  // namespace zeno
