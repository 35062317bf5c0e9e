// The rebellion check shown: each coup attempt at one of the current player's
// sectors (core/rebellion_rules.h) is told on the message line, with the
// failure tune, and waits for a key.
#include <string>

#include "core/rebellion_rules.h"
#include "core/sound_setting.h"
#include "game/phases.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

void RebellionCheck() {
  ForEachSectorInStepOrder(Game, [&](Sector& s) {
    const Unrest outcome = CheckUnrest(Game, s);
    if (outcome == Unrest::Quiet) return;
    if (outcome == Unrest::Rebellion) {
      DrawSectorDot(s.Coord());
      ShowSectorPanel(s.Coord());
      ShowMessage("REBELLION AT SECTOR " + s.Name.Str());
    } else {
      ShowSectorPanel(s.Coord());
      ShowMessage("UNSUCCESSFUL COUP ATTEMPT AT SECTOR " + s.Name.Str());
    }
    if (SoundOn()) FailureTune();
    WaitForKey();
  });
}

}  // namespace zeno
