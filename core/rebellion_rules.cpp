/*
 * Tests the current player's sectors for unrest, where a garrison too small for the resource level
 * risks turning the sector neutral. CurrentPlayer must be set beforehand, and each sector with a
 * shortfall takes one random draw.
 */
#include "core/rebellion_rules.h"

#include "core/counts.h"
#include "core/random.h"

namespace zeno {

namespace {
constexpr int32_t kUnitsPerResourceLevel = 10;
}

int32_t Garrison(const Sector& s) {
  return int32_t{s.BattleFleets} + s.WeaponsPlatforms + s.DefenseBases;
}

int32_t UnrestLine(const Sector& s) {
  return kUnitsPerResourceLevel * int32_t{s.ResourceLevel};
}

Unrest CheckUnrest(GameState& state, Sector& s) {
  if (s.Owner != OwnerCode(state.CurrentPlayer)) return Unrest::Quiet;
  const int32_t shortfall = UnrestLine(s) - Garrison(s);
  if (shortfall <= 0) return Unrest::Quiet;
  // Resource level 8 calls for 80 units; a garrison of 50 leaves a shortfall of 30, so rolls of
  // 1..30 bring a rebellion and 31..100 a failed coup.
  if (Roll(100) > shortfall) return Unrest::FailedCoup;
  s.Owner = kNeutral;
  // With the mark gone, a later capture of this sector no longer counts as the fall of a home.
  s.HomeMark = kNeutral;
  LowerPlanetCount(state, state.CurrentPlayer);
  return Unrest::Rebellion;
}

std::vector<UnrestEvent> ResolveUnrest(GameState& state) {
  std::vector<UnrestEvent> events;
  ForEachSectorInStepOrder(state, [&](Sector& s) {
    const Unrest outcome = CheckUnrest(state, s);
    if (outcome != Unrest::Quiet) events.push_back({s.Coord(), outcome});
  });
  return events;
}

}  // namespace zeno
