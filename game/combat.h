// Arrivals at a sector: a friendly landing, or the battle against the
// sector's garrison that ends in a capture or a failed attack. Ships are the
// current player's slots 1..3, or 4 for the combined force.
#pragma once

#include "game/game_state.h"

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
// the sector without units; a failure leaves the ship without cargo. Nothing
// random and nothing drawn.
BattleOutcome ResolveBattle(Sector& sector, Mothership& ship);

// True when both ships arrive in the same turn at the same sector.
bool SameArrival(int slotA, int slotB);

// A landing on an own sector, or the battle.
void LandMothership(SectorCoord destination, int slot);
// The battle with its sounds, then the capture or the failed attack.
void FightBattle(SectorCoord destination, int slot);
// The attacker docks empty; the message and its wait.
void FailAttack(SectorCoord destination, int slot);
// The sector changes hands with the survivors as its garrison; the message and its pause.
void CaptureSector(SectorCoord destination, int slot);

}  // namespace zeno
