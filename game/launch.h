// The launch phase: the ship status cycle, the origin, ship, destination and
// cargo dialogs, and the launch itself.
#pragma once

namespace zeno {

void LaunchPhase();
// Docks ship record `slot` (1..4) of the current player; slots 1..3 also clear their box and gauge.
void ResetMothership(int slot);

}  // namespace zeno
