/*
 * Adds each sector's output to its own stock. ProduceSector applies the current choice; the player
 * pass and the neutral pass both use it, but the neutral pass also picks the next choice, which
 * can take a draw from the shared generator.
 */
#include "core/production_rules.h"

#include "core/counts.h"
#include "core/random.h"

namespace zeno {

uint16_t UnitsPerProduction(const Sector& s) {
  return s.ProductionLevel;
}

void ProduceSector(Sector& s) {
  switch (s.ProductionChoice) {
    case kProduceBattleFleets:
      s.BattleFleets = AddUnits(s.BattleFleets, UnitsPerProduction(s));
      break;
    case kProduceWeaponsPlatforms:
      s.WeaponsPlatforms = AddUnits(s.WeaponsPlatforms, UnitsPerProduction(s));
      break;
    case kProduceDefenseBases:
      s.DefenseBases = AddUnits(s.DefenseBases, UnitsPerProduction(s));
      break;
    case kProduceProductionLevel:
      // A level of 9 under a ceiling of 10 rises to 10 and keeps the choice; the next production
      // finds no room and only then switches to nothing.
      if (s.ProductionLevel < s.ResourceLevel)
        ++s.ProductionLevel;
      else
        SetProductionChoice(s, kProduceNothing);
      break;
    default:
      break;
  }
}

void ProducePlayerSectors(GameState& state, int player) {
  const char own = OwnerCode(player);
  ForEachSectorInStepOrder(state, [&](Sector& s) {
    if (s.Owner == own) ProduceSector(s);
  });
}

void ProduceNeutralSectors(GameState& state) {
  ForEachSectorInStepOrder(state, [](Sector& s) {
    if (s.Owner != kNeutral) return;
    ProduceSector(s);
    // Tested after producing, so a sector that has just reached its ceiling draws a building
    // choice at once.
    if (s.ProductionLevel < s.ResourceLevel)
      SetProductionChoice(s, kProduceProductionLevel);
    else
      SetProductionChoice(s, Roll(2) == 1 ? kProduceBattleFleets : kProduceDefenseBases);
  });
}

}  // namespace zeno
