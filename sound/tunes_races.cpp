// Each race's fanfare (at a capture) and anthem (at an elimination).
#include <array>

#include "core/races.h"
#include "platform/platform.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

struct RaceMusic {
  void (*fanfare)();
  void (*anthem)();
};

// Players 1..4, in the order of the race table.
constexpr std::array<RaceMusic, kRaceCount> kRaceMusic = {{
    {TerranFanfare, TerranAnthem},
    {GorreanFanfare, GorreanBattleTheme},
    {OrionFanfare, OrionJig},
    {CentaurianFanfare, CentaurianAnthem},
}};

const RaceMusic* MusicOf(int player) {
  return player >= 1 && player <= kRaceCount ? &kRaceMusic[player - 1] : nullptr;
}

}  // namespace

void PlayRaceFanfare(int player) {
  const RaceMusic* music = MusicOf(player);
  if (music == nullptr) return;
  music->fanfare();
  SilenceSpeaker();
}

void PlayRaceAnthem(int player) {
  if (const RaceMusic* music = MusicOf(player)) music->anthem();
}

}  // namespace zeno
