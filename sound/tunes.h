// The thirteen pieces: ten tunes and three effects. Each blocks until it ends;
// most end early when a key is waiting and leave that key unread.
#pragma once

namespace zeno {

void IntroTheme();
void TerranFanfare();
void TerranAnthem();
void GorreanFanfare();
void GorreanBattleTheme();
void OrionFanfare();
void OrionJig();
void CentaurianFanfare();
void CentaurianAnthem();
void FailureTune();
void LaunchSweep();
void LandingSweep();
void BattleNoise();

// The fanfare of a race (1..4), then silence.
void PlayRaceFanfare(int player);
// The anthem of a race (1..4).
void PlayRaceAnthem(int player);

}  // namespace zeno
