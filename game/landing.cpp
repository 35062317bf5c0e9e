#include "game/landing.h"

#include "core/battle.h"
#include "core/counts.h"
#include "core/dialog.h"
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

void DrawDot(SectorCoord c) {
  DrawSectorDot(c);
}

void CheckHomeAfterArrival(SectorCoord destination, char previousOwner) {
  if (Game.SectorAt(destination).HomeMark != kNeutral)
    CheckHomeCaptured(destination, previousOwner);
}

void LandJointly(const JointArrival& joint) {
  std::array<Route, 3> routes{};
  for (int i = 0; i < joint.count; ++i) {
    Mothership& member = CurrentShip(joint.members[i]);
    routes[i] = RouteOf(member);
    member.Status = kShipLanded;
  }
  Mothership& force = CurrentShip(kCombinedForceSlot);
  const SectorCoord destination = CurrentShip(joint.members[0]).Destination;
  force.Destination = destination;
  const char previousOwner = Game.SectorAt(destination).Owner;

  for (int i = 0; i < joint.count; ++i) {
    const int slot = joint.members[i];
    force.BattleFleets = AddUnits(force.BattleFleets, CurrentShip(slot).BattleFleets);
    force.WeaponsPlatforms = AddUnits(force.WeaponsPlatforms, CurrentShip(slot).WeaponsPlatforms);
    ResetMothership(slot);
    FrameShipBox(true, slot);
  }
  for (int i = 0; i < joint.count; ++i) ToggleRoute(routes[i]);

  LandMothership(destination, kCombinedForceSlot);

  for (int i = 0; i < joint.count; ++i) FrameShipBox(false, joint.members[i]);
  for (int i = 0; i < joint.count; ++i) ToggleRoute(routes[i]);
  DrawDot(destination);
  CheckHomeAfterArrival(destination, previousOwner);
  for (int i = 0; i < joint.count; ++i) ShowRefuelMark(joint.members[i]);
}

void LandAlone(int slot) {
  Mothership& ship = CurrentShip(slot);
  const SectorCoord destination = ship.Destination;
  const Route route = RouteOf(ship);
  ToggleRoute(route);
  FrameShipBox(true, slot);
  const char previousOwner = Game.SectorAt(destination).Owner;

  LandMothership(destination, slot);

  ship.Status = kShipLanded;
  ShowRefuelMark(slot);
  ToggleRoute(route);
  DrawDot(destination);
  FrameShipBox(false, slot);
  CheckHomeAfterArrival(destination, previousOwner);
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

bool ArrivesThisTurn(int slot) {
  const Mothership& ship = CurrentShip(slot);
  // A docked record has no destination; with it, a turn number that has
  // wrapped round to 0 cannot make docked ships arrive.
  return ship.ArrivalTurn == Game.TurnNumber && !ship.Destination.IsNone();
}

JointArrival FindJointArrival() {
  if (ArrivesThisTurn(1) && SameArrival(1, 2)) {
    if (SameArrival(1, 3)) return {{1, 2, 3}, 3};
    return {{1, 2, 0}, 2};
  }
  if (ArrivesThisTurn(1) && SameArrival(1, 3)) return {{1, 3, 0}, 2};
  if (ArrivesThisTurn(2) && SameArrival(2, 3)) return {{2, 3, 0}, 2};
  return {};
}

void LandingPhase() {
  Game.LastKey = kNoCommandKey;
  Game.HomeCaptured = 0;
  Mothership& force = CurrentShip(kCombinedForceSlot);
  force.BattleFleets = 0;
  force.WeaponsPlatforms = 0;

  if (const JointArrival joint = FindJointArrival(); joint.count > 0) LandJointly(joint);
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot)
    if (ArrivesThisTurn(slot)) LandAlone(slot);

  CheckVictory();
  if (Game.LastKey == 'D') return;
  LandingMenu();
}

}  // namespace zeno
