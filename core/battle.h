// The battle exchanges: the attacker's cargo against a sector's garrison,
// with nothing random and nothing drawn.
#pragma once

#include "core/game_state.h"

namespace zeno {

// The six exchange steps. Each repeats single exchanges while both of its unit
// kinds are above 0; a side that cannot pay its whole loss loses its last unit
// and the other side loses nothing.
void FleetDuel(Sector& sector, Mothership& ship);
void PlatformDuel(Sector& sector, Mothership& ship);
void PlatformsOnFleets(Sector& sector, Mothership& ship);
void PlatformsOnBases(Sector& sector, Mothership& ship);
void FleetsOnBases(Sector& sector, Mothership& ship);
void FleetsOnPlatforms(Sector& sector, Mothership& ship);

enum class BattleOutcome { Captured, Failed };

// The exchange steps in the order of the battle's branches. A capture leaves
// the sector without units; a failure leaves the ship without cargo.
BattleOutcome ResolveBattle(Sector& sector, Mothership& ship);

}  // namespace zeno
