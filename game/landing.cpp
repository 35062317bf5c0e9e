#include "game/landing.h"

#include <array>

#include "core/dialog.h"
#include "core/landing_rules.h"
#include "game/combat.h"
#include "game/elimination.h"
#include "game/launch.h"
#include "game/phases.h"
#include "game/query.h"
#include "screen/display.h"

namespace zeno {

namespace {

// A voyage's line on the map, kept while the ship's record is docked.
struct Route {
  ScreenPoint from;
  ScreenPoint to;
};

ScreenPoint PointOf(SectorCoord c) {
  return SectorScreenPos(c);
}

Route RouteOf(const Mothership& ship) {
  const ScreenPoint to = PointOf(ship.Destination);
  // A ship in flight always has its origin; a restored record without one
  // gets a line of no length rather than a point off the map.
  return {ship.Origin.IsNone() ? to : PointOf(ship.Origin), to};
}

// Drawn exclusive-or: the second drawing removes the line.
void ToggleRoute(const Route& r) {
  DrawRouteLine(r.from.x, r.from.y, r.to.x, r.to.y);
}

// A captured home sector may end its race.
void CheckHomeAfterArrival(const ArrivalResult& arrival) {
  if (arrival.homeCaptured) CheckHomeCaptured(arrival.sector, arrival.previousOwner);
}

void LandJointly(const ShipSlots& joint) {
  std::array<Route, kShipsWithBoxes> routes{};
  for (int i = 0; i < joint.count; ++i) routes[i] = RouteOf(CurrentShip(joint.slots[i]));
  GatherJointArrival(Game, Game.CurrentPlayer, joint);
  for (int slot : joint) {
    ResetMothership(slot);
    FrameShipBox(true, slot);
  }
  for (int i = 0; i < joint.count; ++i) ToggleRoute(routes[i]);

  const ArrivalResult arrival = LandMothership(kCombinedForceSlot);

  for (int slot : joint) FrameShipBox(false, slot);
  for (int i = 0; i < joint.count; ++i) ToggleRoute(routes[i]);
  DrawSectorDot(arrival.sector);
  CheckHomeAfterArrival(arrival);
  for (int slot : joint) ShowRefuelMark(slot);
}

void LandAlone(int slot) {
  const Route route = RouteOf(CurrentShip(slot));
  ToggleRoute(route);
  FrameShipBox(true, slot);

  const ArrivalResult arrival = LandMothership(slot);

  SetLanded(Game, Game.CurrentPlayer, slot);
  ShowRefuelMark(slot);
  ToggleRoute(route);
  DrawSectorDot(arrival.sector);
  FrameShipBox(false, slot);
  CheckHomeAfterArrival(arrival);
}

void LandingMenu() {
  DialogScope dialog(Dialog::LandingMenu);
  do {
    ShowMessage("LANDING PHASE:  [Q]UERY   [D]ONE");
    Game.LastKey = UpperCase(ReadKey());
    if (Game.LastKey == 'Q') {
      QueryMenu();
      Game.LastKey = kNoCommandKey;
    }
  } while (Game.LastKey != 'D');
}

}  // namespace

void LandingPhase() {
  Game.LastKey = kNoCommandKey;
  const int player = Game.CurrentPlayer;
  StartLandingPhase(Game, player);

  if (const ShipSlots joint = FindJointArrival(Game, player); joint.count > 0) LandJointly(joint);
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot)
    if (ArrivesThisTurn(Game, player, slot)) LandAlone(slot);

  CheckVictory();
  if (Game.LastKey == 'D') return;
  LandingMenu();
}

}  // namespace zeno
