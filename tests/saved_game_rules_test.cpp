// The restore takes only games the rules can reach: one hand-made record for
// each rule, each refused whole with the game in memory unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

std::string Bytes(const SaveRecord& record) {
  return std::string(record.begin(), record.end());
}

std::string Problem(const GameState& g) {
  return CheckSavedGame(DecodeSaveRecord(EncodeSaveRecord(g)));
}

// Three players in turn 20, between turns. The Terrans have taken the Orion
// home (532) and eliminated the Orions, whose first ship was stopped on its
// way to 111; the Terrans' second ship is two turns into a voyage of six
// steps from 211 to the Gorrean home (253); the Gorreans hold 123 as well.
GameState Base() {
  GameState g = MakeGame(3, 20);
  g.PlayerStatus[3] = 'x';
  Sector& orionHome = SectorNamed(g, 532);
  orionHome.Owner = 't';
  orionHome.HomeMark = kNeutral;
  GiveSector(g, 123, 2);
  Mothership& stopped = g.Ships[3][1];
  stopped.Origin = CoordNamed(532);
  stopped.Destination = CoordNamed(111);
  stopped.BattleFleets = 10;
  stopped.ArrivalTurn = 17;
  Mothership& flying = g.Ships[1][2];
  flying.Origin = CoordNamed(211);
  flying.Destination = CoordNamed(253);
  flying.WarpTurn = 2;
  flying.ArrivalTurn = 24;
  flying.BattleFleets = 100;
  return g;
}

Mothership& Flying(GameState& g) {
  return g.Ships[1][2];
}

struct Rule {
  const char* what;
  const char* problem;  // as CheckSavedGame names it
  std::function<void(GameState&)> change;
};

const Rule kRules[] = {
    {"one player", "player count", [](GameState& g) { g.PlayerCount = 1; }},
    {"five players", "player count", [](GameState& g) { g.PlayerCount = 5; }},
    {"a player current", "current player", [](GameState& g) { g.CurrentPlayer = 2; }},
    {"unknown player status", "player status", [](GameState& g) { g.PlayerStatus[2] = 'q'; }},
    {"nobody alive", "no player alive",
     [](GameState& g) { g.PlayerStatus[1] = g.PlayerStatus[2] = 'x'; }},

    {"sector off its place", "sector coordinates",
     [](GameState& g) { SectorNamed(g, 231).Row = 4; }},
    {"sector name of another sector", "sector name",
     [](GameState& g) { SectorNamed(g, 231).Name.Assign("232"); }},
    {"sector name with control bytes", "sector name",
     [](GameState& g) {
       SectorNamed(g, 231).Name.Assign(
           "2\x1b"
           "1");
     }},
    {"sector name too short", "sector name",
     [](GameState& g) { SectorNamed(g, 231).Name.Length = 2; }},
    {"unknown owner", "owner code", [](GameState& g) { SectorNamed(g, 231).Owner = 'q'; }},
    {"owner not in play", "owner not in play", [](GameState& g) { GiveSector(g, 231, 4); }},
    {"owner eliminated", "owner eliminated", [](GameState& g) { GiveSector(g, 231, 3); }},
    {"won galaxy with a neutral sector", "won galaxy not the winner's",
     [](GameState& g) {
       // The Gorreans fall as well; every sector but 231 is the Terrans'.
       g.PlayerStatus[2] = 'x';
       for (int r = 1; r <= kRows; ++r)
         for (int c = 1; c <= kColumns; ++c)
           for (int l = 1; l <= kLevels; ++l) g.Sectors[r][c][l].Owner = 't';
       SectorNamed(g, 253).HomeMark = kNeutral;
       Flying(g).WarpTurn = 0;
       GiveSector(g, 231, 0);
     }},
    {"unknown home mark", "home mark", [](GameState& g) { SectorNamed(g, 231).HomeMark = 'z'; }},
    {"a second Terran home", "home mark off its home",
     [](GameState& g) { SectorNamed(g, 553).HomeMark = 't'; }},
    {"home mark of a race not in play", "home mark off its home",
     [](GameState& g) { SectorNamed(g, 551).HomeMark = 'c'; }},
    {"home mark of an eliminated race", "home mark of an eliminated race",
     [](GameState& g) { SectorNamed(g, 532).HomeMark = 'o'; }},
    {"home mark kept after a rebellion", "home not held by its race",
     [](GameState& g) { GiveSector(g, 211, 0); }},
    {"home mark kept after a capture", "home not held by its race",
     [](GameState& g) { GiveSector(g, 253, 1); }},
    {"resource level 0", "resource level",
     [](GameState& g) { SectorNamed(g, 231).ResourceLevel = 0; }},
    {"resource level 11", "resource level",
     [](GameState& g) {
       SectorNamed(g, 231).ResourceLevel = SectorNamed(g, 231).ProductionLevel = 11;
     }},
    {"production above the resource level", "production level",
     [](GameState& g) { SectorNamed(g, 231).ProductionLevel = kNeutralLevel + 1; }},
    {"unknown production", "production choice",
     [](GameState& g) { SectorNamed(g, 231).ProductionChoice = 5; }},
    {"production code of another choice", "production code",
     [](GameState& g) { SectorNamed(g, 231).ProductionCode.Assign("PL"); }},

    {"ship name of another slot", "ship name",
     [](GameState& g) { g.Ships[1][1].Name.Assign("TERRA II"); }},
    {"ship name with control bytes", "ship name",
     [](GameState& g) { g.Ships[2][1].Name.Assign("GORREA\r\n\f\x1b[2J"); }},
    {"ship name too long", "ship name", [](GameState& g) { g.Ships[1][1].Name.Length = 12; }},
    {"Terran ship of the Gorrean race", "ship race",
     [](GameState& g) { g.Ships[1][3].Race = 'g'; }},
    {"unknown ship status", "ship status", [](GameState& g) { g.Ships[2][3].Status = 'q'; }},
    {"combined force with a destination", "combined force",
     [](GameState& g) { g.Ships[2][4].Destination = CoordNamed(111); }},
    {"combined force that has landed", "combined force",
     [](GameState& g) { g.Ships[1][4].Status = 'l'; }},
    {"docked ship with a destination and an arrival turn", "docked ship with a voyage",
     [](GameState& g) {
       g.Ships[1][1].Destination = CoordNamed(553);
       g.Ships[1][1].ArrivalTurn = 21;
     }},
    {"docked ship with an origin", "docked ship with a voyage",
     [](GameState& g) { g.Ships[2][1].Origin = CoordNamed(253); }},
    {"docked ship with cargo", "docked ship with a voyage",
     [](GameState& g) { g.Ships[2][3].WeaponsPlatforms = 5; }},
    {"ship in flight without an origin", "ship route", [](GameState& g) { Flying(g).Origin = {}; }},
    {"ship in flight to no sector", "ship route",
     [](GameState& g) {
       Flying(g).Destination = {6, 1, 1};
     }},
    {"ship in flight to its origin", "ship route",
     [](GameState& g) { Flying(g).Destination = Flying(g).Origin; }},
    {"ship in flight without cargo", "ship in flight without cargo",
     [](GameState& g) { Flying(g).BattleFleets = 0; }},
    {"ship in flight refuelling", "ship in flight not ready",
     [](GameState& g) { Flying(g).Status = 'r'; }},
    {"warp turn at the distance", "warp turn",
     [](GameState& g) {
       Flying(g).WarpTurn = 6;
       Flying(g).ArrivalTurn = 20;
     }},
    {"warp turn 11", "warp turn", [](GameState& g) { Flying(g).WarpTurn = 11; }},
    {"arrival turn already passed", "arrival turn",
     [](GameState& g) { Flying(g).ArrivalTurn = 19; }},
    {"arrival turn later than the voyage", "arrival turn",
     [](GameState& g) { Flying(g).ArrivalTurn = 25; }},
    {"eliminated player's ship in flight", "eliminated ship in flight",
     [](GameState& g) { g.Ships[3][1].WarpTurn = 1; }},
    {"eliminated player's ship with half a route", "ship route",
     [](GameState& g) { g.Ships[3][1].Origin = {}; }},
};

TEST(SavedGameRules, TheBaseGameIsOneTheRulesReach) {
  EXPECT_EQ(Problem(Base()), "");
}

TEST(SavedGameRules, EachBrokenRuleIsRefusedAndChangesNothing) {
  const DecodedSave fourPlayers = RunGame({.keys = "xNN4"}).Save();
  for (const Rule& rule : kRules) {
    SCOPED_TRACE(rule.what);
    GameState bad = Base();
    rule.change(bad);
    EXPECT_EQ(Problem(bad), rule.problem);

    const std::string file = Bytes(EncodeSaveRecord(bad));
    auto run = RunGame({.keys = "xNN4RYk", .files = {{"Zenos.sav", file}}});
    EXPECT_EQ(run.messages,
              (std::vector<std::string>{kGamePhaseMenu, "RESTORE SAVED GAME?",
                                        "RESTORE FAILED: BAD SAVED GAME", kGamePhaseMenu}));
    const DecodedSave after = run.Save();
    EXPECT_EQ(after.TurnNumber, fourPlayers.TurnNumber);
    EXPECT_EQ(after.PlayerCount, fourPlayers.PlayerCount);
    EXPECT_EQ(after.PlanetCount, fourPlayers.PlanetCount);
    EXPECT_EQ(after.PlayerStatus, fourPlayers.PlayerStatus);
    EXPECT_EQ(after.Sectors, fourPlayers.Sectors);
    EXPECT_EQ(after.Ships, fourPlayers.Ships);
  }
}

// What the rules leave free: the records of players not in play, the
// stopped voyages of the eliminated, and turn numbers that have wrapped.
TEST(SavedGameRules, StatesTheGameReachesAreRestored) {
  const Rule kReachable[] = {
      {"the base game", "", [](GameState&) {}},
      {"a fourth player's records hold anything", "",
       [](GameState& g) {
         g.Ships[4][2].Status = 'q';
         g.Ships[4][3].WarpTurn = 200;
         g.PlayerStatus[4] = 0;
       }},
      {"an eliminated player's docked ship", "",
       [](GameState& g) {
         Mothership& m = g.Ships[3][1];
         m.Origin = m.Destination = {};
         m.BattleFleets = 0;
         m.ArrivalTurn = 0;
       }},
      {"a ship one turn from landing", "",
       [](GameState& g) {
         Flying(g).WarpTurn = 5;
         Flying(g).ArrivalTurn = 21;
       }},
      {"arrival past the last turn number", "",
       [](GameState& g) {
         g.TurnNumber = 32766;
         Flying(g).ArrivalTurn = -32766;  // 32766 + 6 - 2, in 16 bits
       }},
  };
  for (const Rule& rule : kReachable) {
    SCOPED_TRACE(rule.what);
    GameState good = Base();
    rule.change(good);
    EXPECT_EQ(Problem(good), "");
    const std::string file = Bytes(EncodeSaveRecord(good));
    auto run = RunGame({.keys = "xNY", .files = {{"Zenos.sav", file}}});
    const DecodedSave after = run.Save();
    EXPECT_EQ(after.TurnNumber, good.TurnNumber);
    EXPECT_EQ(after.Sectors, good.Sectors);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(after.Ships[p], good.Ships[p]);
  }
}

}  // namespace
}  // namespace zeno
