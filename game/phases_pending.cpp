// The phases whose rules are still to be built. Each keeps its place in the
// turn sequence and does nothing yet.
#include "game/phases.h"

namespace zeno {

void NeutralProduction() {}
void RebellionCheck() {}
void ProductionPhase() {}
void LaunchPhase() {}
void LandingPhase() {}

}  // namespace zeno
