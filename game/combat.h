// Arrivals at a sector as the player sees them: a friendly landing, or the
// battle against the sector's garrison that ends in a capture or a failed
// attack. Ships are the current player's slots 1..3, or 4 for the combined
// force.
#pragma once

#include "core/landing_rules.h"

namespace zeno {

// Ship record `slot` arrives at its destination: the landing or the battle,
// with its messages, sounds and waits. Gives what happened.
ArrivalResult LandMothership(int slot);

}  // namespace zeno
