// Rebellion and coup at the start of a player's turn: the unrest margin, the
// roll drawn only for a positive margin, the messages and their key waits.
#include <gtest/gtest.h>

#include "core/random.h"
#include "game/phases.h"
#include "platform/screen.h"
#include "screen/colours.h"
#include "screen/galaxy_map.h"
#include "support/in_process_game.h"

namespace zeno {
namespace {

using namespace testing;

// Clocks (hundredths since midnight) whose first Roll(100) is known, and the
// generator's state after that one draw.
struct Rolling {
  uint32_t clock, stateAfter;
};
constexpr Rolling kRolls1 = {0, 1};
constexpr Rolling kRolls2 = {96, 53576161};
constexpr Rolling kRolls50 = {175, 2110930796};
constexpr Rolling kRolls51 = {16, 2156413009};
constexpr Rolling kRolls100 = {191, 4267343804};

// Gives the sector to the player with resource level 10 and no garrison: margin 100.
void MakeRestless(GameState& g, int name, int player) {
  GiveSector(g, name, player);
  Sector& s = SectorNamed(g, name);
  s.ResourceLevel = 10;
  s.BattleFleets = s.WeaponsPlatforms = s.DefenseBases = 0;
}

// Player 1 owns "232" (and its home); a sector of player 2 and a neutral one
// are so weakly held that they would rise if they were examined.
GameState UnrestGame(uint8_t resource, uint16_t fleets, uint16_t weapons, uint16_t bases) {
  GameState g = MakeGame(2, 3);
  Sector& s = SectorNamed(g, 232);
  s.Owner = 't';
  s.ResourceLevel = resource;
  s.BattleFleets = fleets;
  s.WeaponsPlatforms = weapons;
  s.DefenseBases = bases;
  g.PlanetCount[1] = 2;
  MakeRestless(g, 332, 2);
  MakeRestless(g, 432, 0);
  return g;
}

class Rebellion : public InProcessGame {};

TEST_F(Rebellion, OutcomeAtKnownMarginsWithAFixedClock) {
  enum Outcome { kNothing, kRebellion, kCoup };
  struct Case {
    const char* name;
    uint8_t resource;
    uint16_t fleets, weapons, bases;
    Rolling roll;  // the clock, chosen for its first roll
    Outcome outcome;
  };
  const Case cases[] = {
      {"margin 100 rebels even at the highest roll", 10, 0, 0, 0, kRolls100, kRebellion},
      {"margin 1 rebels at a roll of 1", 5, 40, 0, 9, kRolls1, kRebellion},
      {"margin 1 holds at a roll of 2", 5, 40, 0, 9, kRolls2, kCoup},
      {"margin 50 holds at a roll of 51", 10, 20, 20, 10, kRolls51, kCoup},
      {"margin 50 rebels at a roll of 50", 10, 20, 20, 10, kRolls50, kRebellion},
      {"garrison equal to ten times the resources", 5, 50, 0, 0, kRolls1, kNothing},
      {"garrison above 32767", 10, 40000, 0, 0, kRolls1, kNothing},
      {"garrison whose sum passes 65535", 10, 65535, 1, 0, kRolls1, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t clock = c.roll.clock;
    const uint32_t afterOneDraw = c.roll.stateAfter;
    Begin(UnrestGame(c.resource, c.fleets, c.weapons, c.bases), 1, "k", false, clock);
    SeedRandom(HundredthsSinceMidnight());  // as the program does at start-up
    ASSERT_EQ(RandomState(), clock);

    ASSERT_TRUE(Completes(RebellionCheck));

    const Sector& s = Game.SectorAt(CoordNamed(232));
    EXPECT_EQ(s.BattleFleets, c.fleets) << "the garrison stays, whoever holds the sector";
    EXPECT_EQ(s.ResourceLevel, c.resource);
    EXPECT_EQ(s.ProductionCode.Str(), "BF");
    EXPECT_EQ(Game.SectorAt(CoordNamed(332)).Owner, 'g');
    EXPECT_EQ(Game.SectorAt(CoordNamed(432)).Owner, kNeutral);
    switch (c.outcome) {
      case kNothing:
        EXPECT_EQ(Shown(), Messages{});
        EXPECT_EQ(KeysLeft(), 1u);
        EXPECT_EQ(RandomState(), clock) << "no roll without a positive margin";
        EXPECT_EQ(s.Owner, 't');
        EXPECT_EQ(Game.PlanetCount[1], 2);
        break;
      case kRebellion:
        EXPECT_EQ(Shown(), Messages{"REBELLION AT SECTOR 232"});
        EXPECT_EQ(KeysLeft(), 0u);
        EXPECT_EQ(RandomState(), afterOneDraw);
        EXPECT_EQ(s.Owner, kNeutral);
        EXPECT_EQ(Game.PlanetCount[1], 1);
        break;
      case kCoup:
        EXPECT_EQ(Shown(), Messages{"UNSUCCESSFUL COUP ATTEMPT AT SECTOR 232"});
        EXPECT_EQ(KeysLeft(), 0u);
        EXPECT_EQ(RandomState(), afterOneDraw);
        EXPECT_EQ(s.Owner, 't');
        EXPECT_EQ(Game.PlanetCount[1], 2);
        break;
    }
  }
}

TEST_F(Rebellion, SeveralSectorsRiseInStepOrderAndTheCountStopsAtZero) {
  for (bool sound : {false, true}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    GameState g = UnrestGame(10, 0, 0, 0);
    MakeRestless(g, 343, 1);
    MakeRestless(g, 111, 1);
    g.PlanetCount[1] = 1;  // fewer than it holds, as after a victory
    Begin(g, 1, "kkk", sound);
    SeedRandom(7);

    ASSERT_TRUE(Completes(RebellionCheck));

    EXPECT_EQ(Shown(), (Messages{"REBELLION AT SECTOR 111", "REBELLION AT SECTOR 232",
                                 "REBELLION AT SECTOR 343"}));
    EXPECT_EQ(KeysLeft(), 0u) << "each message waits for its own key";
    EXPECT_EQ(Game.PlanetCount[1], 0);
    EXPECT_EQ(Game.SectorAt(CoordNamed(111)).HomeMark, kNeutral);
    EXPECT_EQ(Game.PlayerStatus[1], 'a') << "a home that rebels eliminates nobody";
    const ScreenPoint dot = SectorScreenPos({2, 3, 2});
    EXPECT_EQ(TheScreen().At(dot.x, dot.y), kYellow) << "the dot shows the neutral colour";
  }
}

TEST(RebellionRun, EachPlayerFacesItsOwnSectorsAtTheStartOfItsTurn) {
  GameState g = UnrestGame(10, 0, 0, 0);
  g.PlanetCount[2] = 2;
  // Player 1: rebellion, then production, launch and landing menus; player 2
  // its rebellion up to its production menu.
  RunRequest plan = RunFrom(g, "DkDDDk");
  plan.clock = "13:45:10.25";
  auto run = RunGame(plan);
  EXPECT_EQ(run.messages,
            (Messages{kGamePhaseMenu, "REBELLION AT SECTOR 232", kProductionMenu, kLaunchMenu,
                      kLandingMenu, "REBELLION AT SECTOR 332", kProductionMenu}));
  const DecodedSave save = run.Save();
  EXPECT_EQ(SectorNamed(save, 232).Owner, kNeutral);
  EXPECT_EQ(SectorNamed(save, 332).Owner, kNeutral);
  EXPECT_EQ(SectorNamed(save, 432).Owner, kNeutral);
  EXPECT_EQ(save.PlanetCount[1], 1);
  EXPECT_EQ(save.PlanetCount[2], 1);
}

}  // namespace
}  // namespace zeno
