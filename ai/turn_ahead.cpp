#include "ai/turn_ahead.h"

#include <utility>

#include "core/random.h"

namespace zeno {

namespace {

// The plans read the program's game state: they are made with the copy in
// its place for the moment.
template <typename Plan>
auto PlanOn(GameState& state, Plan plan) {
  std::swap(Game, state);
  auto orders = plan();
  std::swap(Game, state);
  return orders;
}

}  // namespace

TurnAhead PlayComputerTurnAhead(Strategy strategy) {
  const uint32_t generator = RandomState();
  const int player = Game.CurrentPlayer;
  TurnAhead ahead{.state = Game, .report = {}};
  ahead.report = StartPlayerTurn(ahead.state, player);
  const auto production = PlanOn(ahead.state, [&] { return PlanProduction(strategy); });
  SetProductionChoices(ahead.state, player, production, ahead.report);
  StartLaunchPhase(ahead.state, player);
  const auto launches = PlanOn(ahead.state, [&] { return PlanLaunches(strategy); });
  LaunchAndLand(ahead.state, player, launches, ahead.report);
  SeedRandom(generator);
  return ahead;
}

}  // namespace zeno
