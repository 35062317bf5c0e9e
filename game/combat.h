// Arrivals at a sector: a friendly landing, or the battle against the
// sector's garrison that ends in a capture or a failed attack. Ships are the
// current player's slots 1..3, or 4 for the combined force.
#pragma once

#include "core/game_state.h"

namespace zeno {

// A landing on an own sector, or the battle.
void LandMothership(SectorCoord destination, int slot);
// The battle with its sounds, then the capture or the failed attack.
void FightBattle(SectorCoord destination, int slot);
// The attacker docks empty; the message and its wait.
void FailAttack(SectorCoord destination, int slot);
// The sector changes hands with the survivors as its garrison; the message and its pause.
void CaptureSector(SectorCoord destination, int slot);

}  // namespace zeno
