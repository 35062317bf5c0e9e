// Which launch orders the turn function takes: those the launch dialog takes.
#include "core/player_turn_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Each case makes one change to an order that is otherwise accepted. The first case changes
// nothing and proves that starting point, so a refusal in a later case comes from its own change.
TEST(PlayerTurnRules, LaunchOrdersTheDialogRefuses) {
  struct Case {
    const char* name;
    // May alter the game, the order or both before the order is judged.
    std::function<void(GameState&, LaunchOrder&)> change;
    bool accepted;
  };
  // Looks up the origin the order names at that moment and returns the sector itself, so the
  // limits below follow the fixture's figures instead of repeating them.
  const auto stock = [](GameState& g, const LaunchOrder& o) -> Sector& {
    return g.SectorAt(o.origin);
  };
  const Case cases[] = {
      {"a ready ship with cargo", [](GameState&, LaunchOrder&) {}, true},
      {"the whole stock",
       [&](GameState& g, LaunchOrder& o) {
         // Taking everything is still allowed; the next two cases go one beyond the stock.
         o.fleets = stock(g, o).BattleFleets;
         o.platforms = stock(g, o).WeaponsPlatforms;
       },
       true},
      {"more fleets than the origin holds",
       [&](GameState& g, LaunchOrder& o) { o.fleets = stock(g, o).BattleFleets + 1; }, false},
      {"more platforms than the origin holds",
       [&](GameState& g, LaunchOrder& o) { o.platforms = stock(g, o).WeaponsPlatforms + 1; },
       false},
      {"destination is the origin", [](GameState&, LaunchOrder& o) { o.destination = o.origin; },
       false},
      {"destination off the map", [](GameState&, LaunchOrder& o) { o.destination = {}; }, false},
      {"an origin of another's", [](GameState&, LaunchOrder& o) { o.origin = CoordNamed(553); },
       false},
      {"a neutral origin", [](GameState&, LaunchOrder& o) { o.origin = CoordNamed(112); }, false},
      {"an own sector that is not the only planet's start",
       [](GameState& g, LaunchOrder& o) {
         // The planet count is deliberately not renewed, so player 1 still counts one planet and
         // may launch only from its start sector.
         GiveSector(g, 121, 1);
         o.origin = CoordNamed(121);
       },
       false},
      {"the same with two planets counted",
       [](GameState& g, LaunchOrder& o) {
         GiveSector(g, 121, 1);
         // This recount is what separates the case from the one before it.
         CountPlanets(g);
         o.origin = CoordNamed(121);
         // A small cargo without platforms, so that the verdict turns on the origin and not on
         // what sector 121 holds.
         o.fleets = 5, o.platforms = 0;
       },
       true},
      {"a refuelling ship",
       [](GameState& g, LaunchOrder&) { g.Ships[1][1].Status = kShipRefuelling; }, false},
      {"a ship in flight", [](GameState& g, LaunchOrder&) { SendShip(g, 1, 1, 111, 553, 1, 0, 9); },
       false},
      {"ship 0", [](GameState&, LaunchOrder& o) { o.slot = 0; }, false},
      {"ship 4, the combined force", [](GameState&, LaunchOrder& o) { o.slot = 4; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh game for each case, as the changes write to it.
    GameState g = MakeGame(2, 6);
    LaunchOrder order{1, CoordNamed(111), CoordNamed(112), 30, 5};
    c.change(g, order);
    EXPECT_EQ(LaunchAccepted(g, 1, order), c.accepted);
  }
}

}  // namespace
}  // namespace zeno
