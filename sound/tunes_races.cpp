// Each race's fanfare (at a capture) and anthem (at an elimination).
#include "core/game_state.h"
#include "platform/platform.h"
#include "sound/tunes.h"

namespace zeno {

void PlayRaceFanfare() {
  switch (Game.CurrentPlayer) {
    case 1:
      TerranFanfare();
      break;
    case 2:
      GorreanFanfare();
      break;
    case 3:
      OrionFanfare();
      break;
    case 4:
      CentaurianFanfare();
      break;
    default:
      return;
  }
  SilenceSpeaker();
}

void PlayRaceAnthem(int player) {
  switch (player) {
    case 1:
      TerranAnthem();
      break;
    case 2:
      GorreanBattleTheme();
      break;
    case 3:
      OrionJig();
      break;
    case 4:
      CentaurianAnthem();
      break;
    default:
      break;
  }
}

}  // namespace zeno
