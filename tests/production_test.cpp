// Production through the runner: the production rule, the neutral sectors'
// choice, and the production phase with its set-production dialog.
#include <gtest/gtest.h>

#include <string_view>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

const std::string kSetProduction =
    "SET PRODUCTION: [1] BATTLE FLEETS  [2] WEAPONS PLATFORMS  [3] DEFENSE BASES  [4] PRODUCTION "
    "LEVELS  [D]ONE";

struct Figures {
  int choice;
  uint8_t resource, level;
  uint16_t fleets, weapons, bases;
};

void SetFigures(Sector& s, const Figures& f) {
  SetProductionChoice(s, f.choice);
  s.ResourceLevel = f.resource;
  s.ProductionLevel = f.level;
  s.BattleFleets = f.fleets;
  s.WeaponsPlatforms = f.weapons;
  s.DefenseBases = f.bases;
}

void ExpectFigures(const Sector& s, const Figures& f) {
  EXPECT_EQ(s.ProductionChoice, f.choice);
  EXPECT_EQ(s.ProductionCode.Str(), ProductionCodeText(f.choice));
  EXPECT_EQ(s.ResourceLevel, f.resource);
  EXPECT_EQ(s.ProductionLevel, f.level);
  EXPECT_EQ(s.BattleFleets, f.fleets);
  EXPECT_EQ(s.WeaponsPlatforms, f.weapons);
  EXPECT_EQ(s.DefenseBases, f.bases);
}

struct RuleCase {
  int sector;
  Figures before, after;
};

// One production of each choice, on player 1's sectors (each garrison large
// enough to keep the sector from rebelling).
const RuleCase kRuleCases[] = {
    {111, {1, 10, 10, 4990, 500, 100}, {1, 10, 10, 5000, 500, 100}},
    {121, {2, 9, 4, 100, 8, 9}, {2, 9, 4, 100, 12, 9}},
    {122, {3, 9, 7, 100, 8, 9}, {3, 9, 7, 100, 8, 16}},
    {123, {4, 8, 6, 100, 2, 3}, {4, 8, 7, 100, 2, 3}},          // one step up
    {131, {4, 8, 7, 100, 2, 3}, {4, 8, 8, 100, 2, 3}},          // reaches the ceiling
    {132, {4, 8, 8, 100, 2, 3}, {0, 8, 8, 100, 2, 3}},          // at the ceiling: "NA", no rise
    {133, {0, 8, 8, 100, 2, 3}, {0, 8, 8, 100, 2, 3}},          // "NA" builds nothing
    {141, {1, 10, 10, 65530, 0, 0}, {1, 10, 10, 65535, 0, 0}},  // counts stop at 65535
    {142, {2, 10, 10, 0, 65535, 0}, {2, 10, 10, 0, 65535, 0}},
    {143, {3, 10, 10, 0, 0, 65526}, {3, 10, 10, 0, 0, 65535}},
};

TEST(Production, EachOwnSectorProducesOnceBeforeTheMenu) {
  GameState game = MakeGame(2);
  for (const RuleCase& c : kRuleCases) {
    GiveSector(game, c.sector, 1);
    SetFigures(SectorNamed(game, c.sector), c.before);
  }
  SetFigures(SectorNamed(game, 553), {2, 10, 10, 4990, 500, 100});
  CountPlanets(game);
  auto run = RunGame(RunFrom(game, "D"));
  EXPECT_EQ(run.messages, (Messages{kGamePhaseMenu, kProductionMenu}));
  const DecodedSave save = run.Save();
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.sector);
    ExpectFigures(SectorNamed(save, c.sector), c.after);
  }
  // Player 2's sectors wait for player 2's own production phase.
  ExpectFigures(SectorNamed(save, 553), {2, 10, 10, 4990, 500, 100});

  // The same sectors in the next turn: only what the rule says moves on.
  auto next = RunGame(RunFrom(game,
                              "D"
                              "DD"
                              "D"
                              "DDD"
                              "D"));
  EXPECT_EQ(next.Save().TurnNumber, 2);
  ExpectFigures(SectorNamed(next.Save(), 131), {0, 8, 8, 100, 2, 3});
  ExpectFigures(SectorNamed(next.Save(), 111), {1, 10, 10, 5010, 500, 100});
  ExpectFigures(SectorNamed(next.Save(), 553), {2, 10, 10, 4990, 510, 100});
}

// What each sector of the game below draws at the clock 00:00:00.00, in
// step order (111, 112, 113, 121, ...): "B" battle fleets, "D" defense bases,
// "." nothing (a player's sector, or a neutral one below its ceiling).
constexpr std::string_view kDrawnAtMidnight =
    ".BD BBD DBB BBD BBD"   // row 1
    "B.. BBB DBD DBB BBD"   // row 2
    "DDB DDD DDD BDD BDB"   // row 3
    "DBD BDD BDB DBB DDD"   // row 4
    "DDB BDB BDD BDB BD.";  // row 5

TEST(Production, NeutralSectorsRaiseTheirLevelFirstThenDrawFleetsOrBases) {
  GameState game = MakeGame(2);
  // Some neutral sectors below their ceiling, and some with choices a
  // neutral sector keeps only after a rebellion.
  const RuleCase cases[] = {
      {212, {1, 8, 6, 10, 0, 10}, {4, 8, 6, 16, 0, 10}},  // builds, then chooses "PL"
      {213, {4, 8, 6, 10, 0, 10}, {4, 8, 7, 10, 0, 10}},
      {221, {4, 8, 7, 10, 0, 10}, {-1, 8, 8, 10, 0, 10}},  // at its ceiling now: draws
      {222, {4, 8, 8, 10, 0, 10}, {-1, 8, 8, 10, 0, 10}},  // "NA" first, then draws
      {223, {2, 8, 8, 10, 0, 10}, {-1, 8, 8, 10, 8, 10}},
      {231, {0, 8, 8, 10, 0, 10}, {-1, 8, 8, 10, 0, 10}},
  };
  for (const RuleCase& c : cases) SetFigures(SectorNamed(game, c.sector), c.before);
  auto run = RunGame(RunFrom(game, "D", false));
  const DecodedSave save = run.Save();

  const std::string drawn = SectorLetters(kDrawnAtMidnight);
  int fleets = 0, bases = 0, i = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int col = 1; col <= kColumns; ++col)
      for (int l = 1; l <= kLevels; ++l) {
        const int name = r * 100 + col * 10 + l;
        SCOPED_TRACE(name);
        const char draw = drawn[i++];
        const Sector& s = save.Sectors[r][col][l];
        if (s.Owner != kNeutral) continue;
        const RuleCase* special = nullptr;
        for (const RuleCase& c : cases)
          if (c.sector == name) special = &c;
        Figures expected =
            special ? special->after
                    : Figures{-1, kNeutralLevel, kNeutralLevel, kNeutralFleets + kNeutralLevel,
                              0,  kNeutralBases};
        // Only a sector at its ceiling draws; below it, the choice is "PL".
        EXPECT_EQ(draw != '.', expected.choice == -1);
        if (expected.choice == -1) {
          expected.choice = draw == 'B' ? kProduceBattleFleets : kProduceDefenseBases;
          ++(draw == 'B' ? fleets : bases);
        }
        ExpectFigures(s, expected);
      }
  EXPECT_GT(fleets, 10);
  EXPECT_GT(bases, 10);
}

TEST(Production, SetProductionDialog) {
  GameState game = MakeGame(2);
  GiveSector(game, 232, 1);
  CountPlanets(game);
  // "2" on the home sector; Right to "232", "4" then "1": the last choice counts.
  auto run = RunGame(RunFrom(game, "DS2{RIGHT}41{LEFT}{LEFT}xD"));
  EXPECT_EQ(run.messages,
            (Messages{kGamePhaseMenu, kProductionMenu, kSetProduction, kProductionMenu}));
  const DecodedSave save = run.Save();
  // The choices take effect from the next production: this one was made first.
  ExpectFigures(SectorNamed(save, 111), {2, 10, 10, 5000, 500, 100});
  EXPECT_EQ(SectorNamed(save, 232).ProductionChoice, kProduceBattleFleets);
  EXPECT_EQ(SectorNamed(save, 232).BattleFleets, kNeutralFleets + kNeutralLevel);

  // A second "D" ends the phase; the next turn builds weapons platforms.
  auto later = RunGame(RunFrom(game,
                               "DS2D"
                               "D"
                               "D"
                               "D"
                               "DDD"
                               "D"));
  ExpectFigures(SectorNamed(later.Save(), 111), {2, 10, 10, 5000, 510, 100});
}

TEST(Production, SetProductionWithoutTheHomeSector) {
  GameState game = MakeGame(2);
  GiveSector(game, 111, 0);
  SectorNamed(game, 111).HomeMark = kNeutral;  // lost to a rebellion
  GiveSector(game, 423, 1);
  GiveSector(game, 232, 1);
  CountPlanets(game);
  // The cursor starts on the first own sector in step order.
  auto lost = RunGame(RunFrom(game, "DS3D"));
  EXPECT_EQ(SectorNamed(lost.Save(), 232).ProductionChoice, kProduceDefenseBases);
  EXPECT_EQ(SectorNamed(lost.Save(), 423).ProductionChoice, kProduceBattleFleets);

  // With no own sector at all, digits and arrows change nothing and the dialog still ends.
  GiveSector(game, 423, 0);
  GiveSector(game, 232, 0);
  CountPlanets(game);
  auto none = RunGame(RunFrom(game, "DS1{RIGHT}2{UP}3{DOWN}{LEFT}4D"));
  auto untouched = RunGame(RunFrom(game, "D"));
  EXPECT_EQ(none.Save().Sectors, untouched.Save().Sectors);
  EXPECT_EQ(none.messages.back(), kProductionMenu);
}

TEST(Production, ArrowsAtTheMenuAreNoCommands) {
  // Each arrow is read as 0 and then as its scan code's letter: two passes.
  auto run = RunGame(RunFrom(MakeGame(2), "D{UP}{DOWN}{LEFT}{RIGHT}D"));
  EXPECT_EQ(std::count(run.messages.begin(), run.messages.end(), kProductionMenu), 9);
  EXPECT_EQ(run.messages.back(), kLaunchMenu);
}

}  // namespace
}  // namespace zeno
