// The battle: every branch of the exchange sequence on plain records, and the
// arrival's outcomes on a game state: capture, failed attack, friendly
// landing; then how the landing phase shows them.
#include "game/combat.h"

#include <gtest/gtest.h>

#include "core/battle.h"
#include "core/landing_rules.h"
#include "core/random.h"
#include "support/in_process_game.h"

namespace zeno {
namespace {

using namespace testing;

struct Forces {
  uint16_t fleets = 0, weapons = 0, bases = 0;
};

struct BattleCase {
  const char* name;
  Forces ship;    // bases unused
  Forces sector;  // before
  BattleOutcome outcome;
  Forces shipAfter;
  Forces sectorAfter;
};

TEST(Battle, EveryBranchEndsAsTheExchangesDecide) {
  using enum BattleOutcome;
  const BattleCase cases[] = {
      // Fleets meet fleets first; an attacker left with nothing has failed.
      {"fleets lost to fleets", {5, 0}, {10, 0, 0}, Failed, {}, {5, 0, 0}},
      {"mutual wipe-out is no capture", {5, 0}, {5, 0, 0}, Failed, {}, {0, 0, 0}},
      // The sector keeps fleets: the platforms fight on alone.
      {"last platform lost without loss to the fleets", {0, 3}, {5, 0, 0}, Failed, {}, {4, 0, 0}},
      {"platforms lost to platforms", {2, 10}, {4, 8, 0}, Failed, {}, {0, 2, 0}},
      {"platforms lost to bases", {0, 10}, {2, 2, 20}, Failed, {}, {0, 0, 12}},
      {"platforms take the last base without loss", {0, 10}, {2, 2, 5}, Captured, {0, 2}, {}},
      // The sector's fleets are gone; the ship's fleets fall on its platforms.
      {"worked example: fleets spent, platforms finish", {4, 4}, {2, 6, 1}, Captured, {0, 2}, {}},
      {"fleets spent, platforms lost to platforms", {4, 1}, {2, 6, 1}, Failed, {}, {0, 1, 1}},
      {"fleets spent, platforms lost to bases", {4, 3}, {2, 6, 10}, Failed, {}, {0, 0, 8}},
      {"last fleet and two platforms go together", {1, 0}, {0, 2, 0}, Failed, {}, {0, 0, 0}},
      {"single platform lost without loss to the fleets", {3, 0}, {0, 3, 0}, Captured, {2, 0}, {}},
      // Only bases are left: platforms first, then fleets.
      {"platforms alone take the bases", {10, 5}, {0, 0, 8}, Captured, {10, 1}, {}},
      {"worked example: 10 fleets on 5 bases", {10, 0}, {0, 0, 5}, Captured, {0, 0}, {}},
      {"worked example: 9 fleets on 5 bases", {9, 0}, {0, 0, 5}, Failed, {}, {0, 0, 1}},
      {"worked example: 3 platforms on 5 bases", {0, 3}, {0, 0, 5}, Captured, {0, 1}, {}},
      {"platforms weaken the bases, fleets finish", {10, 2}, {0, 0, 7}, Captured, {4, 0}, {}},
      {"empty sector taken by one fleet", {1, 0}, {0, 0, 0}, Captured, {1, 0}, {}},
      {"full sixteen-bit counts", {65535, 65535}, {65535, 65535, 65535}, Failed, {}, {0, 0, 65535}},
  };
  for (const BattleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sector sector;
    sector.BattleFleets = c.sector.fleets;
    sector.WeaponsPlatforms = c.sector.weapons;
    sector.DefenseBases = c.sector.bases;
    Mothership ship;
    ship.BattleFleets = c.ship.fleets;
    ship.WeaponsPlatforms = c.ship.weapons;

    EXPECT_EQ(ResolveBattle(sector, ship), c.outcome);
    EXPECT_EQ(ship.BattleFleets, c.shipAfter.fleets);
    EXPECT_EQ(ship.WeaponsPlatforms, c.shipAfter.weapons);
    EXPECT_EQ(sector.BattleFleets, c.sectorAfter.fleets);
    EXPECT_EQ(sector.WeaponsPlatforms, c.sectorAfter.weapons);
    EXPECT_EQ(sector.DefenseBases, c.sectorAfter.bases);
  }
}

TEST(Battle, SingleUnitRulesOfEachStep) {
  // (attacker, defender) before and after one step, attacker being the ship's units.
  struct Step {
    const char* name;
    void (*run)(Sector&, Mothership&);
    uint16_t Sector::*defender;
    uint16_t Mothership::*attacker;
    uint16_t a, d, aAfter, dAfter;
  };
  const Step steps[] = {
      {"FleetDuel", FleetDuel, &Sector::BattleFleets, &Mothership::BattleFleets, 7, 3, 4, 0},
      {"PlatformDuel", PlatformDuel, &Sector::WeaponsPlatforms, &Mothership::WeaponsPlatforms, 2, 9,
       0, 7},
      {"PlatformsOnFleets", PlatformsOnFleets, &Sector::BattleFleets, &Mothership::WeaponsPlatforms,
       5, 9, 0, 7},  // 5-9, 3-8, 1-7, then the last platform falls alone
      {"PlatformsOnBases", PlatformsOnBases, &Sector::DefenseBases, &Mothership::WeaponsPlatforms,
       9, 5, 7, 0},  // 9-5, 8-3, 7-1, then the last base falls alone
      {"FleetsOnBases", FleetsOnBases, &Sector::DefenseBases, &Mothership::BattleFleets, 4, 3, 0,
       1},
      {"FleetsOnPlatforms", FleetsOnPlatforms, &Sector::WeaponsPlatforms, &Mothership::BattleFleets,
       6, 3, 5, 0},  // 6-3, 5-1, then the last platform falls alone
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Sector sector;
    Mothership ship;
    sector.*s.defender = s.d;
    ship.*s.attacker = s.a;
    s.run(sector, ship);
    EXPECT_EQ(ship.*s.attacker, s.aAfter);
    EXPECT_EQ(sector.*s.defender, s.dAfter);
  }
}

struct Garrison {
  char owner;
  uint16_t fleets, weapons, bases;
  uint8_t productionLevel;
  const char* production;
};

struct ArrivalCase {
  const char* name;
  int holder;  // player 1's ship lands at 232, held by this player (0 neutral)
  bool home;   // 232 carries the holder's home mark
  int slot;    // the arriving record
  uint16_t fleets, weapons;
  LandingOutcome outcome;
  Garrison after;
  uint8_t planetsAfter[2];  // players 1 and 2, each holding 3 before
};

TEST(ArrivalRules, EachArrivalEndsAsTheRulesDecide) {
  using enum LandingOutcome;
  constexpr int kForce = kCombinedForceSlot;
  // Sector 232 holds 50 fleets and 20 bases at levels 5, producing battle
  // fleets; the capture's production level is drawn from seed 4321.
  // clang-format off
  const ArrivalCase cases[] = {
      // 50 fleets fall to the sector's 50 fleets, 40 to its 20 bases.
      {"capture of a neutral sector",        0, false, 1,      100,  0, Captured,   {'t',    10,  0,  0, 2, "NA"}, {4, 3}},
      {"capture from another race",          2, false, 1,      100,  0, Captured,   {'t',    10,  0,  0, 2, "NA"}, {4, 2}},
      {"capture of a home",                  2, true,  1,      100,  0, Captured,   {'t',    10,  0,  0, 2, "NA"}, {4, 2}},
      // 20 platforms are left after taking the 20 bases.
      {"capture by the combined force",      0, false, kForce, 100, 30, Captured,   {'t',    50, 20,  0, 2, "NA"}, {4, 3}},
      {"failed attack loses the cargo",      2, false, 1,       10,  0, Failed,     {'g',    40,  0, 20, 5, "BF"}, {3, 3}},
      {"failed attack on a home",            2, true,  1,       10,  0, Failed,     {'g',    40,  0, 20, 5, "BF"}, {3, 3}},
      {"landing adds the cargo",             1, false, 1,     1000,  7, Reinforced, {'t',  1050,  7, 20, 5, "BF"}, {3, 3}},
      {"combined landing at the own home",   1, true,  kForce,  10,  0, Reinforced, {'t',    60,  0, 20, 5, "BF"}, {3, 3}},
      {"landed cargo stops at 65535",        1, false, 1,    65500,  0, Reinforced, {'t', 65535,  0, 20, 5, "BF"}, {3, 3}},
  };
  // clang-format on
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = MakeGame(2, 5);
    g.PlanetCount[1] = g.PlanetCount[2] = 3;
    Sector& sector = SectorNamed(g, 232);
    sector.Owner = c.holder == 0 ? kNeutral : OwnerCode(c.holder);
    if (c.home) sector.HomeMark = sector.Owner;
    Mothership& ship = g.Ships[1][c.slot];
    ship.Destination = CoordNamed(232);
    ship.BattleFleets = c.fleets;
    ship.WeaponsPlatforms = c.weapons;
    SeedRandom(4321);

    EXPECT_EQ(ArrivalIsBattle(g, 1, c.slot), c.outcome != Reinforced);
    const ArrivalResult result = ResolveArrival(g, 1, c.slot);
    const uint32_t generatorAfter = RandomState();
    EXPECT_EQ(result.slot, c.slot);
    EXPECT_EQ(result.sector, CoordNamed(232));
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.previousOwner, c.holder == 0 ? kNeutral : OwnerCode(c.holder));
    const bool homeTaken = c.home && c.outcome == Captured;
    EXPECT_EQ(result.homeCaptured, homeTaken);
    EXPECT_EQ(g.HomeCaptured, homeTaken ? 1 : 0);

    EXPECT_EQ(sector.Owner, c.after.owner);
    EXPECT_EQ(sector.BattleFleets, c.after.fleets);
    EXPECT_EQ(sector.WeaponsPlatforms, c.after.weapons);
    EXPECT_EQ(sector.DefenseBases, c.after.bases);
    EXPECT_EQ(sector.ResourceLevel, kNeutralLevel);
    EXPECT_EQ(sector.ProductionLevel, c.after.productionLevel);
    EXPECT_EQ(sector.ProductionCode.Str(), c.after.production);
    EXPECT_EQ(sector.HomeMark, c.home ? OwnerCode(c.holder) : kNeutral)
        << "the home mark is the elimination's to clear";
    EXPECT_EQ(g.PlanetCount[1], c.planetsAfter[0]);
    EXPECT_EQ(g.PlanetCount[2], c.planetsAfter[1]);
    EXPECT_TRUE(Docked(ship));
    EXPECT_EQ(ship.Status, kShipReady) << "the status is set once the landing has been shown";
    // Only a capture draws: the game's later draws follow from it.
    SeedRandom(4321);
    if (c.outcome == Captured) RandomDraw(kNeutralLevel);
    EXPECT_EQ(generatorAfter, RandomState());
  }
}

class ArrivalOutcome : public InProcessGame {
 protected:
  // A two-player game in turn 5 with player 1's ship 1 carrying the cargo to "232".
  static GameState ShipBoundFor232(uint16_t fleets, uint16_t weapons) {
    GameState g = MakeGame(2, 5);
    SendShip(g, 1, 1, 111, 232, fleets, weapons, 5);
    return g;
  }
  static void Land(int slot = 1) { LandMothership(slot); }
  static Sector& At232() { return Game.SectorAt(CoordNamed(232)); }
};

TEST_F(ArrivalOutcome, CaptureLowersTheProductionLevel) {
  // The new level is drawn below the old one.
  struct Case {
    uint8_t before;
    uint32_t seed;
    uint8_t after;
  };
  const Case cases[] = {
      {0, 1, 0}, {0, 99, 0}, {0, 123256, 0}, {1, 1, 0},  {1, 99, 0},  {1, 123256, 0},
      {2, 1, 0}, {2, 99, 0}, {2, 123256, 1}, {10, 1, 0}, {10, 99, 1}, {10, 123256, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << int{c.before} << " seed " << c.seed);
    GameState g = ShipBoundFor232(1000, 0);
    SectorNamed(g, 232).ProductionLevel = c.before;
    Begin(g, 1, "k");
    SeedRandom(c.seed);
    ASSERT_TRUE(Completes([] { Land(); }));
    EXPECT_EQ(At232().ProductionLevel, c.after);
  }
}

TEST_F(ArrivalOutcome, PlanetCountsOfACaptureNeverWrap) {
  struct Case {
    uint8_t mine, theirs, mineAfter, theirsAfter;
  };
  for (const Case& c : {Case{1, 3, 2, 2}, Case{255, 3, 255, 2}, Case{4, 0, 5, 0}}) {
    SCOPED_TRACE(::testing::Message() << int{c.mine} << " and " << int{c.theirs});
    GameState g = ShipBoundFor232(1000, 0);
    GiveSector(g, 232, 2);
    g.PlanetCount[1] = c.mine;
    g.PlanetCount[2] = c.theirs;
    Begin(g, 1, "k");
    ASSERT_TRUE(Completes([] { Land(); }));
    EXPECT_EQ(At232().Owner, 't');
    EXPECT_EQ(Game.PlanetCount[1], c.mineAfter);
    EXPECT_EQ(Game.PlanetCount[2], c.theirsAfter);
  }
}

TEST_F(ArrivalOutcome, EachOutcomeHasItsMessageThatWaitsForAKey) {
  // What each outcome leaves in the sector is the rules' (landing_rules_test).
  struct Case {
    int slot;
    int holder;  // of 232
    uint16_t fleets;
    LandingOutcome outcome;
    std::string message;
  };
  using enum LandingOutcome;
  const Case cases[] = {
      {1, 0, 100, Captured, "MOTHERSHIP TERRA I CAPTURED PLANET AT SECTOR 232"},
      {1, 2, 10, Failed, "ATTACK FAILED!  LANDING UNSUCCESSFUL"},
      {1, 1, 10, Reinforced, "MOTHERSHIP TERRA I SUCCESSFULLY LANDED AT SECTOR 232"},
      {kCombinedForceSlot, 1, 5, Reinforced, "COMBINED LANDING SUCCESSFUL AT SECTOR 232"},
      {kCombinedForceSlot, 0, 500, Captured, "COMBINED ASSAULT SUCCESSFUL AT SECTOR 232"},
      {kCombinedForceSlot, 0, 5, Failed, "ATTACK FAILED!  LANDING UNSUCCESSFUL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    GameState g = MakeGame(2, 5);
    GiveSector(g, 232, c.holder);
    SendShip(g, 1, c.slot, 111, 232, c.fleets, 0, 5);
    Begin(g, 1, "k");
    ArrivalResult result;
    ASSERT_TRUE(Completes([&] { result = LandMothership(c.slot); }));
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(Shown(), Messages{c.message});
    EXPECT_EQ(KeysLeft(), 0u) << "the message waits for a key without sound";
    EXPECT_TRUE(Docked(Game.Ships[1][c.slot]));
  }
}

TEST_F(ArrivalOutcome, WithSoundTheBattleIsFoughtOnceItsNoiseIsOver) {
  // The noise reseeds the random generator that the capture draws from; a
  // run whose keys end while it plays leaves the sector and the ship as they were.
  Begin(ShipBoundFor232(100, 0), 1, "", true);
  EXPECT_FALSE(Completes([] { Land(); }));
  EXPECT_EQ(Shown(), (Messages{"DROPPING TO IMPULSE POWER...", "BATTLE RAGES AT SECTOR 232!"}));
  EXPECT_EQ(At232().Owner, kNeutral);
  EXPECT_EQ(At232().BattleFleets, kNeutralFleets);
  EXPECT_EQ(Game.Ships[1][1].BattleFleets, 100);
  EXPECT_EQ(Game.Ships[1][1].Destination, CoordNamed(232));
}

TEST_F(ArrivalOutcome, WithSoundTheBattleIsAnnouncedAndTheCaptureNeedsNoKey) {
  struct Case {
    const char* name;
    uint16_t fleets;
    bool home;
    Messages outcome;
    size_t keysUsed;
  };
  const Case cases[] = {
      {"capture", 100, false, {"MOTHERSHIP TERRA I CAPTURED PLANET AT SECTOR 232"}, 0},
      {"capture of a home", 100, true, {"MOTHERSHIP TERRA I CAPTURED PLANET AT SECTOR 232"}, 0},
      {"failure", 10, false, {"ATTACK FAILED!  LANDING UNSUCCESSFUL"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = ShipBoundFor232(c.fleets, 0);
    if (c.home) SectorNamed(g, 232).HomeMark = 'g';
    // A spare key stays waiting, as pieces with key tests look for one.
    Begin(g, 1, "kk", true);
    ASSERT_TRUE(Completes([] { Land(); }));
    Messages expected = {"DROPPING TO IMPULSE POWER...", "BATTLE RAGES AT SECTOR 232!"};
    expected.insert(expected.end(), c.outcome.begin(), c.outcome.end());
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(KeysLeft(), 2 - c.keysUsed);
    EXPECT_EQ(Game.HomeCaptured, c.home ? 1 : 0);
  }

  GameState friendly = ShipBoundFor232(10, 0);
  GiveSector(friendly, 232, 1);
  Begin(friendly, 1, "kk", true);
  ASSERT_TRUE(Completes([] { Land(); }));
  EXPECT_EQ(Shown(), Messages{"MOTHERSHIP TERRA I SUCCESSFULLY LANDED AT SECTOR 232"});
  EXPECT_EQ(KeysLeft(), 1u);
}

}  // namespace
}  // namespace zeno
