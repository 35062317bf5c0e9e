#include "ai/turn_ahead.h"

#include <utility>

#include "core/random.h"
#include "core/turn_order_rules.h"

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

// The turn of the state's current player, played on the state itself.
void PlayPlayerTurnAhead(Strategy strategy, TurnAhead& ahead) {
  const int player = ahead.state.CurrentPlayer;
  ahead.report = StartPlayerTurn(ahead.state, player);
  const auto production = PlanOn(ahead.state, [&] { return PlanProduction(strategy); });
  SetProductionChoices(ahead.state, player, production, ahead.report);
  StartLaunchPhase(ahead.state, player);
  const auto launches = PlanOn(ahead.state, [&] { return PlanLaunches(strategy); });
  LaunchAndLand(ahead.state, player, launches, ahead.report);
}

}  // namespace

TurnAhead PlayComputerTurnAhead(Strategy strategy) {
  const uint32_t generator = RandomState();
  TurnAhead ahead{.state = Game, .report = {}};
  PlayPlayerTurnAhead(strategy, ahead);
  SeedRandom(generator);
  return ahead;
}

TurnAhead PlayRestOfTurnAhead(Strategy strategy) {
  const uint32_t generator = RandomState();
  TurnAhead ahead{.state = Game, .report = {}};
  for (int p = Game.CurrentPlayer; p <= Game.PlayerCount; ++p) {
    if (!TakesATurn(ahead.state, p)) continue;
    ahead.state.CurrentPlayer = static_cast<uint8_t>(p);
    PlayPlayerTurnAhead(strategy, ahead);
  }
  SeedRandom(generator);
  return ahead;
}

}  // namespace zeno
