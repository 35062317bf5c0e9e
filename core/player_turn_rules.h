// One whole player turn on a game state, from that player's orders: what the
// dialogs of a turn do with the same choices, with nothing shown.
#pragma once

#include <cstdint>
#include <vector>

#include "core/elimination_rules.h"
#include "core/game_state.h"
#include "core/landing_rules.h"
#include "core/rebellion_rules.h"
#include "core/voyage_rules.h"

namespace zeno {

// A sector's new production choice (kProduceBattleFleets..kProduceProductionLevel).
struct ProductionOrder {
  SectorCoord sector;
  int choice = kProduceNothing;
};

// Mothership `slot` (1..3) leaves `origin` for `destination` with the battle
// fleets and weapons platforms taken from the origin's stock.
struct LaunchOrder {
  int slot = 0;
  SectorCoord origin;
  SectorCoord destination;
  uint16_t fleets = 0;
  uint16_t platforms = 0;
};

// In the order the dialogs take them.
struct PlayerOrders {
  std::vector<ProductionOrder> production;
  std::vector<LaunchOrder> launches;
};

enum class LaunchOutcome {
  Launched,
  NothingToLaunch,  // no cargo: the ship stays docked
  Refused,          // the dialog would not take the order; nothing changed
};

struct LaunchResult {
  int slot = 0;
  LaunchOutcome outcome = LaunchOutcome::Refused;
};

// What happened in the turn, step by step.
struct PlayerTurnReport {
  std::vector<UnrestEvent> unrest;
  ShipSlots warped;
  int productionChoicesSet = 0;
  std::vector<LaunchResult> launches;
  std::vector<ArrivalResult> arrivals;
  std::vector<HomeFall> homeFalls;  // one for each arrival that took a home mark
  bool victory = false;
};

// Whether the launch dialog takes the order in `state`: an origin the player
// holds (the start sector when the player holds one planet), a ship that is
// neither refuelling nor in flight, a destination on the map other than the
// origin, and no more cargo than the origin holds.
bool LaunchAccepted(const GameState& state, int player, const LaunchOrder& order);

// The steps of a player turn, for a caller that decides its orders on the
// way as the dialogs are reached: the rebellion check, the warp advance and
// production (the player becomes the state's current player); the
// production choices; the ship statuses moving on (landed ships refuel,
// refuelling ones are ready); the launches, the landings and the victory.
PlayerTurnReport StartPlayerTurn(GameState& state, int player);
void SetProductionChoices(GameState& state, int player,
                          const std::vector<ProductionOrder>& production, PlayerTurnReport& report);
void StartLaunchPhase(GameState& state, int player);
// A ship docked and ready: without one the launch menu is not shown at all.
bool AnyShipReady(const GameState& state, int player);
void LaunchAndLand(GameState& state, int player, const std::vector<LaunchOrder>& launches,
                   PlayerTurnReport& report);

// The player's turn as the game plays it without sound: the rebellion check,
// the warp advance, production, the production choices (own sectors only),
// the ship statuses moving on, the launches (refused ones skipped), then the
// landings, each home that falls handed over before the next ship lands, and
// the victory. Random draws come in the game's order. The player becomes the
// state's current player.
PlayerTurnReport PlayPlayerTurn(GameState& state, int player, const PlayerOrders& orders);

}  // namespace zeno
