// TEMPORARY: stands in for the note player and the pieces until they land.
#include "sound/note_player.h"
#include "sound/tunes.h"

namespace zeno {
const std::array<uint16_t, 62> NoteTable{};
void PlayNote(uint16_t, int16_t) {}
void NoteGap() {}
void IntroTheme() {}
void TerranFanfare() {}
void TerranAnthem() {}
void GorreanFanfare() {}
void GorreanBattleTheme() {}
void OrionFanfare() {}
void OrionJig() {}
void CentaurianFanfare() {}
void CentaurianAnthem() {}
void FailureTune() {}
void LaunchSweep() {}
void LandingSweep() {}
void BattleNoise() {}
void PlayRaceFanfare() {}
void PlayRaceAnthem(int) {}
}  // namespace zeno
