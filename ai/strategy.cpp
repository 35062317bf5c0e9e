// How the computer player thinks.
//
// Home first: the home sector must beat the largest force an enemy could send
// at it (the fleets and platforms of its three strongest sectors, grown by
// its production while they would fly). While it would not, home builds what
// beats that force (defense bases against fleets, fleets against platforms),
// and launches never take home below it. After a short opening (longer among
// more than two races) an enemy home is taken to keep half its stock back,
// so that holding a reserve against it does not stop all expansion. A home
// that falls under twice its unrest line calls the nearest spare forces back:
// a home that rebels can never be taken, so nobody could win the game.
// Production where it pays: a sector raises its production level to its
// resource level before building, since every step is paid back within a few
// turns; a sector whose garrison is under its unrest line (hence rebellions)
// builds defense bases until it is safe. The rest build platforms (which
// break defense bases) or fleets, sector by sector, so that the whole stock
// keeps the mix the enemy home at the focus asks for.
// Attacks the landing rules win: every launch is fought out in advance by
// the battle rules against the target's garrison as it will have grown by the
// arrival turn; only a win that leaves the target garrisoned against unrest
// is launched (an enemy home, which ends that race, is worth a thinner win,
// but not a bare one: a narrow miss would leave it gutted and rebelling).
// The smallest cargo that wins is taken, the origin keeps its own garrison.
// An enemy home too strong for one ship is broken by several arriving in the
// same turn: from origins at one distance together, or from different
// distances launched turn by turn, the farthest first. Meanwhile the ships
// left carry the biggest spare stocks to the front (the strongest own sector
// near the enemy home), whose stock is kept for that home alone: three ships
// cannot gather forces spread over many sectors any other way. A rebel
// sector is just another target.
#include "ai/strategy.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/battle.h"
#include "core/production_rules.h"
#include "core/rebellion_rules.h"
#include "core/sector_order.h"
#include "core/voyage_rules.h"

namespace zeno {

namespace {

constexpr uint16_t kMaxCargo = 32767;  // the most a number entry takes
// An assault on an enemy home is launched only when it is foreseen to win
// with this many to spare: one that fails narrowly leaves that home gutted,
// and a home that rebels can never be taken, nor the game won.
constexpr int kHomeAssaultMargin = 50;
// The front (where spare forces gather) is the strongest own sector at most
// this much farther from the enemy home than the nearest, so that it does
// not move with every small capture.
constexpr int kFrontSlack = 2;

struct Force {
  uint32_t fleets = 0;
  uint32_t platforms = 0;
};

uint16_t Clamp16(uint32_t v) {
  return static_cast<uint16_t>(std::min<uint32_t>(v, 65535));
}

// What a ship could carry away from a sector: its fleets and platforms.
uint32_t Movable(const Sector& s) {
  return uint32_t{s.BattleFleets} + s.WeaponsPlatforms;
}

uint32_t Total(Force f) {
  return f.fleets + f.platforms;
}

// The battle fought on copies: true when the attacker takes the sector;
// `survivors` is what garrisons it then.
bool Wins(Sector target, Force attacker, int* survivors = nullptr) {
  Mothership ship;
  ship.BattleFleets = Clamp16(attacker.fleets);
  ship.WeaponsPlatforms = Clamp16(attacker.platforms);
  const bool won = ResolveBattle(target, ship) == BattleOutcome::Captured;
  if (survivors != nullptr) *survivors = ship.BattleFleets + ship.WeaponsPlatforms;
  return won;
}

// The sector as it may stand after `turns` more productions: what it builds
// now, or (when its owner may choose) fleets and bases both.
Sector Grown(Sector s, int turns) {
  const uint32_t growth = static_cast<uint32_t>(UnitsPerProduction(s) + 1) * turns;
  const bool fixedChoice = s.Owner != kNeutral && s.ProductionChoice != kProduceNothing &&
                           s.ProductionChoice != kProduceProductionLevel;
  if (fixedChoice && s.ProductionChoice == kProduceWeaponsPlatforms) {
    s.WeaponsPlatforms = Clamp16(s.WeaponsPlatforms + growth);
  } else {
    if (!fixedChoice || s.ProductionChoice == kProduceBattleFleets)
      s.BattleFleets = Clamp16(s.BattleFleets + growth);
    if (!fixedChoice || s.ProductionChoice == kProduceDefenseBases)
      s.DefenseBases = Clamp16(s.DefenseBases + growth);
  }
  return s;
}

bool IsOwn(const Sector& s) {
  return s.Owner == OwnerCode(Game.CurrentPlayer);
}

bool IsEnemyHome(const Sector& s) {
  const int player = LivingPlayerAtHome(s.Coord());
  return s.HomeMark != kNeutral && player != 0 && player != Game.CurrentPlayer;
}

// The largest force one enemy could send: its three strongest stocks of
// fleets and platforms, grown for a few turns of flight. After the opening a
// home is taken to keep half its stock unless `wholeHomes`: home builds its
// defences against the whole, and keeps ships back against the half.
Force LargestThreat(bool wholeHomes) {
  constexpr int kFlightTurns = 3;
  // Among more races a neighbour's whole stock is a real danger for longer.
  const int openingTurns = Game.PlayerCount > 2 ? 40 : 4;
  Force worst;
  for (int p = 1; p <= Game.PlayerCount; ++p) {
    if (p == Game.CurrentPlayer || Game.PlayerStatus[p] != kPlayerAlive) continue;
    std::vector<const Sector*> own;
    ForEachSectorInStepOrder(Game, [&](const Sector& s) {
      if (s.Owner == OwnerCode(p)) own.push_back(&s);
    });
    std::sort(own.begin(), own.end(),
              [](const Sector* a, const Sector* b) { return Movable(*a) > Movable(*b); });
    Force force;
    for (size_t i = 0; i < own.size() && i < 3; ++i) {
      const uint32_t share =
          own[i]->HomeMark != kNeutral && Game.TurnNumber > openingTurns && !wholeHomes ? 2 : 1;
      force.fleets += own[i]->BattleFleets / share + UnitsPerProduction(*own[i]) * kFlightTurns;
      force.platforms += own[i]->WeaponsPlatforms / share;
    }
    if (Total(force) > Total(worst)) worst = force;
  }
  return worst;
}

bool HomeHolds(const Sector& home, Force threat) {
  return Total(threat) == 0 || !Wins(home, threat);
}

// The enemy home to break next: the one nearest to our home, weighed by how
// much it holds; nothing when no enemy home can be taken any more.
std::optional<SectorCoord> FocusHome() {
  const SectorCoord home = HomeSector();
  std::optional<SectorCoord> best;
  uint32_t bestCost = UINT32_MAX;
  for (int p = 1; p <= Game.PlayerCount; ++p) {
    if (p == Game.CurrentPlayer || Game.PlayerStatus[p] != kPlayerAlive) continue;
    const SectorCoord c = HomeSectorOf(Game.PlayerCount, p);
    const Sector& s = Game.SectorAt(c);
    if (s.HomeMark == kNeutral || s.Owner != OwnerCode(p)) continue;
    const uint32_t cost = Garrison(s) + 20u * SectorDistance(home, c);
    if (cost < bestCost) {
      bestCost = cost;
      best = c;
    }
  }
  return best;
}

// Platforms break defense bases, fleets break fleets and platforms: build in
// the mix the enemy home at the focus asks for (two fleets to a platform when
// there is none).
struct WantedMix {
  uint64_t platforms = 1;
  uint64_t fleets = 2;

  bool WantPlatforms(uint32_t haveFleets, uint32_t havePlatforms) const {
    return havePlatforms * fleets < haveFleets * platforms;
  }
};

WantedMix MixAgainstFocus() {
  const std::optional<SectorCoord> focus = FocusHome();
  if (!focus) return {};
  const Sector& s = Game.SectorAt(*focus);
  return {s.DefenseBases / 2u + 1u, s.BattleFleets + s.WeaponsPlatforms / 2u + 1u};
}

// --- Production ---

int ComputerChoice(const Sector& s, bool isHome, Force threat, bool wantPlatforms) {
  if (isHome && !HomeHolds(s, threat))
    return threat.fleets >= threat.platforms ? kProduceDefenseBases : kProduceBattleFleets;
  if (Garrison(s) < UnrestLine(s))
    return s.ProductionLevel < 2 && s.ProductionLevel < s.ResourceLevel ? kProduceProductionLevel
                                                                        : kProduceDefenseBases;
  if (s.ProductionLevel < s.ResourceLevel) return kProduceProductionLevel;
  return wantPlatforms ? kProduceWeaponsPlatforms : kProduceBattleFleets;
}

// --- Launches ---

struct Origin {
  SectorCoord coord;
  Force spare;  // what may leave without weakening the sector too far
};

// The biggest spare stocks first; sectors in step order among equals.
void SortStrongestFirst(std::vector<Origin>& origins) {
  std::stable_sort(origins.begin(), origins.end(), [](const Origin& a, const Origin& b) {
    return Total(a.spare) > Total(b.spare);
  });
}

// What may leave a sector: its garrison stays against unrest, and home stays
// able to beat the threat.
Force SpareAt(const Sector& s, bool isHome, Force threat) {
  for (int eighths = 8; eighths > 0; --eighths) {
    Force take{static_cast<uint32_t>(s.BattleFleets) * eighths / 8,
               static_cast<uint32_t>(s.WeaponsPlatforms) * eighths / 8};
    take.fleets = std::min<uint32_t>(take.fleets, kMaxCargo);
    take.platforms = std::min<uint32_t>(take.platforms, kMaxCargo);
    Sector left = s;
    left.BattleFleets = static_cast<uint16_t>(s.BattleFleets - take.fleets);
    left.WeaponsPlatforms = static_cast<uint16_t>(s.WeaponsPlatforms - take.platforms);
    if (Garrison(left) < UnrestLine(left) && !isHome) continue;
    if (isHome && (!HomeHolds(left, threat) || Garrison(left) < UnrestLine(left))) continue;
    return take;
  }
  return {};
}

// The smallest share of `available` that takes the target with at least
// `wantSurvivors` left; nothing when even all of it would not.
std::optional<Force> SmallestWinning(const Sector& target, Force available, int wantSurvivors) {
  int survivors = 0;
  if (!Wins(target, available, &survivors) || survivors < wantSurvivors) return std::nullopt;
  int lo = 0, hi = 32;  // in 32nds of the available force
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    Force part{available.fleets * mid / 32, available.platforms * mid / 32};
    if (Wins(target, part, &survivors) && survivors >= wantSurvivors)
      hi = mid;
    else
      lo = mid;
  }
  return Force{available.fleets * hi / 32, available.platforms * hi / 32};
}

std::vector<int> ReadyShips() {
  std::vector<int> ready;
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
    const Mothership& ship = CurrentShip(slot);
    if (ship.WarpTurn == 0 && ship.Status == kShipReady) ready.push_back(slot);
  }
  return ready;
}

bool AlreadyBound(SectorCoord target) {
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot)
    if (CurrentShip(slot).WarpTurn > 0 && CurrentShip(slot).Destination == target) return true;
  return false;
}

int TargetValue(const Sector& s) {
  constexpr int kValuePerResourceLevel = 10;
  int value = kValuePerResourceLevel * s.ResourceLevel;
  if (s.Owner != kNeutral) value += 20;
  if (IsEnemyHome(s)) value += 1000;
  return value;
}

LaunchOrder Order(int slot, SectorCoord origin, SectorCoord target, Force cargo) {
  return {slot, origin, target, static_cast<uint16_t>(cargo.fleets),
          static_cast<uint16_t>(cargo.platforms)};
}

// An assault on an enemy home from origins at different distances, launched
// turn by turn so that the ships arrive together: the farthest first, each
// other when its distance matches the turn of arrival. While one is under
// way, ships whose origin is not due go on with other work. True when it
// decided all of this turn's launches.
bool StagedAssault(std::vector<int>& ships, std::vector<Origin>& origins,
                   std::vector<LaunchOrder>& orders) {
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
    const Mothership& under = CurrentShip(slot);
    if (under.WarpTurn == 0 || !IsEnemyHome(Game.SectorAt(under.Destination))) continue;
    const Sector& target = Game.SectorAt(under.Destination);
    Force flying;
    for (int s = 1; s <= kShipsWithBoxes; ++s) {
      const Mothership& m = CurrentShip(s);
      if (m.WarpTurn > 0 && ArriveTogether(m, under)) {
        flying.fleets += m.BattleFleets;
        flying.platforms += m.WeaponsPlatforms;
      }
    }
    const int turnsLeft = under.ArrivalTurn - Game.TurnNumber + 1;
    if (Wins(Grown(target, turnsLeft), flying)) return false;  // it wins alone
    for (Origin& origin : origins) {
      if (ships.empty()) break;
      if (ArrivalTurnFor(Game, origin.coord, target.Coord()) != under.ArrivalTurn) continue;
      orders.push_back(Order(ships.front(), origin.coord, target.Coord(), origin.spare));
      ships.erase(ships.begin());
      origin.spare = {};
    }
    return false;
  }
  // A new one against the focus, when no single ship would win: among the
  // strongest origins (one for each ready ship), the nearest that together
  // win, so that the assault takes the fewest turns.
  const std::optional<SectorCoord> focus = FocusHome();
  if (!focus || ships.size() < kShipsWithBoxes) return false;
  const size_t count = std::min(ships.size(), origins.size());
  if (count < 2) return false;
  std::vector<Origin> strongest(origins.begin(), origins.begin() + count);
  std::stable_sort(strongest.begin(), strongest.end(), [&](const Origin& a, const Origin& b) {
    return SectorDistance(a.coord, *focus) < SectorDistance(b.coord, *focus);
  });
  Force joint;
  size_t used = 0;
  int maxDistance = 0;
  bool wins = false;
  while (used < count && !wins) {
    joint.fleets += strongest[used].spare.fleets;
    joint.platforms += strongest[used].spare.platforms;
    maxDistance = SectorDistance(strongest[used].coord, *focus);
    ++used;
    wins = used >= 2 && Wins(Grown(Game.SectorAt(*focus), maxDistance), joint);
  }
  if (!wins || Wins(Grown(Game.SectorAt(*focus), maxDistance), origins[0].spare)) return false;
  // The farthest leave now; the others wait for their turn to leave.
  for (size_t i = 0; i < used; ++i)
    if (SectorDistance(strongest[i].coord, *focus) == maxDistance) {
      orders.push_back(Order(ships.front(), strongest[i].coord, *focus, strongest[i].spare));
      ships.erase(ships.begin());
    }
  ships.clear();
  return true;
}

// A home under unrest may rebel, and a rebel home can never be won back:
// the nearest spare forces come home first.
void ReinforceHome(SectorCoord home, std::vector<int>& ships, std::vector<Origin>& origins,
                   std::vector<LaunchOrder>& orders) {
  const Sector& homeSector = Game.SectorAt(home);
  if (!IsOwn(homeSector)) return;
  Sector reinforced = homeSector;
  auto weak = [&] { return Garrison(reinforced) < 2 * UnrestLine(reinforced); };
  if (!weak()) return;
  std::stable_sort(origins.begin(), origins.end(), [&](const Origin& a, const Origin& b) {
    return SectorDistance(a.coord, home) < SectorDistance(b.coord, home);
  });
  for (Origin& origin : origins) {
    if (ships.empty() || !weak()) break;
    if (origin.coord == home) continue;
    orders.push_back(Order(ships.front(), origin.coord, home, origin.spare));
    ships.erase(ships.begin());
    reinforced.BattleFleets = Clamp16(reinforced.BattleFleets + origin.spare.fleets);
    reinforced.WeaponsPlatforms = Clamp16(reinforced.WeaponsPlatforms + origin.spare.platforms);
    origin.spare = {};
  }
  SortStrongestFirst(origins);
}

// Where spare forces gather against the enemy home at the focus: the
// strongest own sector near the nearest one to it.
std::optional<SectorCoord> FrontFacing(std::optional<SectorCoord> focus) {
  if (!focus) return std::nullopt;
  int nearest = 1000;
  ForEachSectorInStepOrder(Game, [&](const Sector& s) {
    if (IsOwn(s)) nearest = std::min<int>(nearest, SectorDistance(s.Coord(), *focus));
  });
  std::optional<SectorCoord> front;
  ForEachSectorInStepOrder(Game, [&](const Sector& s) {
    if (!IsOwn(s) || SectorDistance(s.Coord(), *focus) > nearest + kFrontSlack) return;
    if (!front || Movable(s) > Movable(Game.SectorAt(*front))) front = s.Coord();
  });
  return front;
}

// The ships left carry the biggest spare stocks behind the front to it,
// where they join into one assault on the enemy home.
void GatherAtFront(SectorCoord front, SectorCoord focus, std::vector<int>& ships,
                   std::vector<Origin>& origins, std::vector<LaunchOrder>& orders) {
  constexpr uint32_t kWorthAVoyage = 20;
  constexpr int kFarthestSupply = 10;
  SortStrongestFirst(origins);
  for (Origin& origin : origins) {
    if (ships.empty()) break;
    if (origin.coord == front || Total(origin.spare) < kWorthAVoyage) continue;
    if (SectorDistance(origin.coord, focus) <= SectorDistance(front, focus) ||
        SectorDistance(origin.coord, front) > kFarthestSupply)
      continue;
    orders.push_back(Order(ships.front(), origin.coord, front, origin.spare));
    ships.erase(ships.begin());
    origin.spare = {};
  }
}

std::vector<LaunchOrder> ComputerLaunches() {
  std::vector<int> ships = ReadyShips();
  if (ships.empty()) return {};
  const Force threat = LargestThreat(false);
  const SectorCoord home = HomeSector();

  std::vector<Origin> origins;
  ForEachSectorInStepOrder(Game, [&](const Sector& s) {
    if (!IsOwn(s)) return;
    const Force spare = SpareAt(s, s.Coord() == home, threat);
    if (Total(spare) > 0) origins.push_back({s.Coord(), spare});
  });
  // The strongest origins only: they are where the wins are.
  SortStrongestFirst(origins);
  if (origins.size() > 24) origins.resize(24);

  std::vector<LaunchOrder> orders;
  ReinforceHome(home, ships, origins, orders);
  if (StagedAssault(ships, origins, orders)) return orders;
  const std::optional<SectorCoord> focus = FocusHome();
  const std::optional<SectorCoord> front = FrontFacing(focus);
  std::vector<SectorCoord> targeted;
  auto taken = [&](SectorCoord c) {
    return AlreadyBound(c) || std::find(targeted.begin(), targeted.end(), c) != targeted.end();
  };

  while (!ships.empty()) {
    struct Best {
      int score = -1000000;
      std::vector<std::pair<size_t, Force>> parts;  // origin index, cargo
      SectorCoord target;
    } best;
    ForEachSectorInStepOrder(Game, [&](const Sector& t) {
      if (IsOwn(t) || taken(t.Coord())) return;
      const int value = TargetValue(t);
      const int wantSurvivors = IsEnemyHome(t) ? kHomeAssaultMargin : UnrestLine(t);
      for (size_t i = 0; i < origins.size(); ++i) {
        // The front's stock is kept for the enemy home.
        if (front && *front != home && origins[i].coord == *front && !IsEnemyHome(t)) continue;
        const int distance = SectorDistance(origins[i].coord, t.Coord());
        const int score = value - 4 * distance;
        if (score <= best.score) continue;
        const Sector grown = Grown(t, distance);
        if (auto cargo = SmallestWinning(grown, origins[i].spare, wantSurvivors))
          best = {score, {{i, *cargo}}, t.Coord()};
      }
      // Against an enemy home, the strongest origins at one distance join
      // into one assault (they arrive together) when none takes it alone.
      if (ships.size() < 2 || !IsEnemyHome(t)) return;
      for (int distance = 1; distance <= 10; ++distance) {
        const int score = value - 4 * distance - 5;
        if (score <= best.score) break;
        std::vector<std::pair<size_t, Force>> parts;
        Force joint;
        for (size_t i = 0; i < origins.size() && parts.size() < ships.size(); ++i) {
          if (SectorDistance(origins[i].coord, t.Coord()) != distance) continue;
          parts.push_back({i, origins[i].spare});
          joint.fleets += origins[i].spare.fleets;
          joint.platforms += origins[i].spare.platforms;
        }
        if (parts.size() >= 2 && Wins(Grown(t, distance), joint)) {
          best = {score, parts, t.Coord()};
          break;
        }
      }
    });
    if (best.parts.empty()) break;
    for (auto& [index, cargo] : best.parts) {
      orders.push_back(Order(ships.front(), origins[index].coord, best.target, cargo));
      ships.erase(ships.begin());
      origins[index].spare.fleets -= cargo.fleets;
      origins[index].spare.platforms -= cargo.platforms;
    }
    targeted.push_back(best.target);
  }

  if (front) GatherAtFront(*front, *focus, ships, origins, orders);
  return orders;
}

// The yardstick: each ready ship takes everything from the strongest sector
// left to the nearest sector that this beats as it stands now.
std::vector<LaunchOrder> GreedyLaunches() {
  std::vector<LaunchOrder> orders;
  std::vector<SectorCoord> used, targeted;
  for (int slot : ReadyShips()) {
    const Sector* origin = nullptr;
    ForEachSectorInStepOrder(Game, [&](const Sector& s) {
      if (!IsOwn(s) || std::find(used.begin(), used.end(), s.Coord()) != used.end()) return;
      if (origin == nullptr || Movable(s) > Movable(*origin)) origin = &s;
    });
    if (origin == nullptr) break;
    const Force all{std::min<uint32_t>(origin->BattleFleets, kMaxCargo),
                    std::min<uint32_t>(origin->WeaponsPlatforms, kMaxCargo)};
    if (Total(all) == 0) break;
    const Sector* target = nullptr;
    int nearest = 1000;
    ForEachSectorInStepOrder(Game, [&](const Sector& t) {
      if (IsOwn(t) || std::find(targeted.begin(), targeted.end(), t.Coord()) != targeted.end())
        return;
      const int distance = SectorDistance(origin->Coord(), t.Coord());
      if (distance < nearest && Wins(t, all)) {
        nearest = distance;
        target = &t;
      }
    });
    used.push_back(origin->Coord());
    if (target == nullptr) continue;
    targeted.push_back(target->Coord());
    orders.push_back(Order(slot, origin->Coord(), target->Coord(), all));
  }
  return orders;
}

}  // namespace

std::vector<ProductionOrder> PlanProduction(Strategy strategy) {
  std::vector<ProductionOrder> orders;
  if (strategy == Strategy::RandomKeys) return orders;
  const Force threat = LargestThreat(true);
  const SectorCoord home = HomeSector();
  uint32_t fleets = 0, platforms = 0;
  const WantedMix mix = MixAgainstFocus();
  ForEachSectorInStepOrder(Game, [&](const Sector& s) {
    if (!IsOwn(s)) return;
    fleets += s.BattleFleets;
    platforms += s.WeaponsPlatforms;
  });
  ForEachSectorInStepOrder(Game, [&](const Sector& s) {
    if (!IsOwn(s)) return;
    int choice = kProduceBattleFleets;
    if (strategy == Strategy::Computer) {
      // Each sector's output keeps the whole stock near the wanted mix.
      const bool platformsNow = mix.WantPlatforms(fleets, platforms);
      choice = ComputerChoice(s, s.Coord() == home, threat, platformsNow);
      if (choice == kProduceWeaponsPlatforms) platforms += UnitsPerProduction(s);
      if (choice == kProduceBattleFleets) fleets += UnitsPerProduction(s);
    }
    if (choice != s.ProductionChoice) orders.push_back({s.Coord(), choice});
  });
  return orders;
}

std::vector<LaunchOrder> PlanLaunches(Strategy strategy) {
  switch (strategy) {
    case Strategy::Computer:
      return ComputerLaunches();
    case Strategy::Greedy:
      return GreedyLaunches();
    default:
      return {};
  }
}

}  // namespace zeno
