// At the start of a player's turn every under-garrisoned sector of the player
// sees a coup attempt; it succeeds with a chance in percent equal to the
// shortfall, and the sector turns neutral with everything stationed there.
#include <cstdint>
#include <string>

#include "core/counts.h"
#include "core/random.h"
#include "core/sound_setting.h"
#include "game/phases.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

// How far the garrison falls short of ten times the resource level. Wide
// enough that a big garrison never wraps into a shortfall.
int32_t UnrestMargin(const Sector& s) {
  const int32_t garrison = int32_t{s.BattleFleets} + s.WeaponsPlatforms + s.DefenseBases;
  return 10 * int32_t{s.ResourceLevel} - garrison;
}

void Rebel(Sector& s) {
  s.Owner = kNeutral;
  s.HomeMark = kNeutral;
  LowerPlanetCount(Game.CurrentPlayer);
  DrawSectorDot(s.Coord());
  ShowSectorPanel(s.Coord());
  ShowMessage("REBELLION AT SECTOR " + s.Name.Str());
}

void FailedCoup(const Sector& s) {
  ShowSectorPanel(s.Coord());
  ShowMessage("UNSUCCESSFUL COUP ATTEMPT AT SECTOR " + s.Name.Str());
}

}  // namespace

void RebellionCheck() {
  const char own = OwnerCode(Game.CurrentPlayer);
  ForEachSectorInStepOrder(Game, [&](Sector& s) {
    if (s.Owner != own) return;
    const int32_t margin = UnrestMargin(s);
    if (margin <= 0) return;
    if (Roll(100) <= margin)
      Rebel(s);
    else
      FailedCoup(s);
    if (SoundOn()) FailureTune();
    WaitForKey();
  });
}

}  // namespace zeno
