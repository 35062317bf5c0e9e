// The restore takes only games the rules can reach: one hand-made record for
// each rule, each refused whole with the game in memory unchanged; the states
// the rules leave free, and games played to many moments, each taken back.
#include <gtest/gtest.h>

#include <functional>

#include "support/game_fixture.h"
#include "support/in_process_game.h"

namespace zeno {
namespace {

using namespace testing;

// Built from the range, not from a C string, so the zero bytes of the record do not cut it short.
std::string Bytes(const SaveRecord& record) {
  return std::string(record.begin(), record.end());
}

// A byte of the record that the game state does not hold.
struct ByteEdit {
  // Index from the start of the whole record. It is used unchecked, so it must lie inside the
  // record.
  size_t at = 0;
  uint8_t value = 0;
};

// The edits come after the encoding, since encoding builds the whole record from the state and
// would leave no trace of an earlier edit.
SaveRecord RecordOf(const GameState& g, const std::vector<ByteEdit>& edits = {}) {
  SaveRecord record = EncodeSaveRecord(g);
  for (const ByteEdit& e : edits) record[e.at] = e.value;
  return record;
}

// Takes the state through its record and back, as a restore would, because the check reads a
// decoded save, reserved bytes included. Returns the name of the broken rule, or an empty string
// when the game is acceptable.
std::string Problem(const GameState& g, const std::vector<ByteEdit>& edits = {}) {
  return CheckSavedGame(DecodeSaveRecord(RecordOf(g, edits)));
}

// Three players in turn 20, between turns. The Terrans have taken the Orion
// home (532), which had only itself left, and eliminated the Orions, whose
// first ship was stopped on its way to 111; the Terrans' second ship is two
// turns into a voyage of six steps from 211 to the Gorrean home (253); the
// Gorreans hold 123 as well. The fourth player's records are those of an
// earlier four-player game: docked ships, alive with one planet.
GameState Base() {
  // Every rule below starts from its own copy of this state, so it has to satisfy all the rules at
  // once. A change here can make a row break a second rule and report another problem than the one
  // it names.
  GameState g = MakeGame(3, 20);
  g.PlayerStatus[3] = 'x';
  Sector& orionHome = SectorNamed(g, 532);
  orionHome.Owner = 't';
  orionHome.HomeMark = kNeutral;
  GiveSector(g, 123, 2);
  // Counts are set by hand to match the owners: the Terrans hold 211 and 532, the Gorreans 253 and
  // 123, the Orions nothing.
  g.PlanetCount[1] = 2;
  g.PlanetCount[2] = 2;
  g.PlanetCount[3] = 0;
  // The warp turn stays 0 while route, cargo and arrival turn remain. For a living player in play
  // that mixture is refused as a docked ship with a voyage; an eliminated player may keep it.
  Mothership& stopped = g.Ships[3][1];
  stopped.Origin = CoordNamed(532);
  stopped.Destination = CoordNamed(111);
  stopped.BattleFleets = 10;
  stopped.ArrivalTurn = 17;
  Mothership& flying = g.Ships[1][2];
  flying.Origin = CoordNamed(211);
  flying.Destination = CoordNamed(253);
  // From 211 to 253 is four columns and two levels, six steps. With two done, the arrival turn
  // must be 20 + 6 - 2 = 24; rules that change one of the two numbers have to keep this sum in
  // mind.
  flying.WarpTurn = 2;
  flying.ArrivalTurn = 24;
  flying.BattleFleets = 100;
  return g;
}

// The slot must stay the one that Base() puts in flight, since many rules break the voyage through
// this reference.
Mothership& Flying(GameState& g) {
  return g.Ships[1][2];
}

// The Terrans' second ship takes the Gorrean home with 123, and the whole
// galaxy with the victory: their count stays as it was before the victory.
void TerransWin(GameState& g) {
  g.PlayerStatus[2] = 'x';
  // Hands over the neutral sectors too: once a single player is left alive, a sector of any other
  // owner is refused.
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) g.Sectors[r][c][l].Owner = 't';
  // The Gorrean mark has to go with the home's capture, or the home would be refused as not held
  // by its race. The Orion mark is already gone in Base(), and the Terrans keep theirs on 211.
  SectorNamed(g, 253).HomeMark = kNeutral;
  Mothership& landed = Flying(g);
  // Copying the docked ship of slot 1 clears the whole voyage in one step, but brings that slot's
  // name along, so the name of slot 2 must be put back afterwards.
  landed = g.Ships[1][1];
  landed.Name.Assign(NewShipName(1, 2));
  landed.Status = kShipLanded;
  // The two planets of Base() plus 253 and 123; the sectors that came with the victory are not
  // counted.
  g.PlanetCount[1] = 4;
}

// Both Gorrean sectors rebel, the home among them; the count is the test's.
void GorreansRebelEverywhere(GameState& g) {
  // The Gorreans stay alive without a sector, which the rules allow. The caller must then set
  // their count, as Base() left it at 2: a count of 0 is accepted, 1 is refused.
  GiveSector(g, 123, 0);
  GiveSector(g, 253, 0);
  SectorNamed(g, 253).HomeMark = kNeutral;
}

// A ship of the fourth player as the earlier game left it: three turns into
// a voyage of four steps from 551 to 151, launched in a turn of that game.
void FourthPlayerShipInFlight(GameState& g) {
  SendShip(g, 4, 2, 551, 151, 40, 0, 31);
  // Three is the highest warp turn for this voyage: rows 5 to 1 make four steps, and a warp turn
  // equal to the distance is refused.
  g.Ships[4][2].WarpTurn = 3;
}

// One row of either table below. The rows of reachable states leave the problem empty and have no
// edits.
struct Rule {
  const char* what;
  const char* problem;  // as CheckSavedGame names it
  // Works in place on a fresh Base(), so rows do not affect one another and can stand in any
  // order.
  std::function<void(GameState&)> change;
  std::vector<ByteEdit> edits = {};  // bytes changed in the record afterwards
};

// Each row pairs one change of Base() with the exact problem reported. Where a change would upset
// a second figure, the row adjusts that figure too, so that the intended rule is the one that
// fails. Limits are tried just outside, such as resource levels 0 and 11; the table of reachable
// states holds several of the matching values just inside.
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
       // The literal is split because a hex escape takes in every hex digit that follows: "\x1b1"
       // would be read as a single escape. Split, the name has the proper length of three and
       // fails by its content alone.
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
       // The victory comes first, since it gives every sector to the Terrans and would undo the
       // neutral one.
       TerransWin(g);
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
       // Both levels rise together, so production does not exceed resources and the upper limit of
       // 10 is what fails.
       SectorNamed(g, 231).ResourceLevel = SectorNamed(g, 231).ProductionLevel = 11;
     }},
    {"production above the resource level", "production level",
     [](GameState& g) { SectorNamed(g, 231).ProductionLevel = kNeutralLevel + 1; }},
    {"unknown production", "production choice",
     [](GameState& g) { SectorNamed(g, 231).ProductionChoice = 5; }},
    {"production code of another choice", "production code",
     [](GameState& g) { SectorNamed(g, 231).ProductionCode.Assign("PL"); }},

    {"home at resource level 9", "home resource level",
     [](GameState& g) {
       // Production comes down with the resources: left at 10 it would exceed 9 and break another
       // rule as well.
       SectorNamed(g, 253).ResourceLevel = SectorNamed(g, 253).ProductionLevel = 9;
     }},
    {"captured home at resource level 5", "home resource level",
     [](GameState& g) {
       // A captured home has lost its mark but must still have resource level 10. Its production
       // is free, as the reachable state with a captured home at 0 shows.
       SectorNamed(g, 532).ResourceLevel = SectorNamed(g, 532).ProductionLevel = 5;
     }},
    {"marked home producing at 0", "home production level",
     [](GameState& g) { SectorNamed(g, 211).ProductionLevel = 0; }},
    {"marked home producing at 9", "home production level",
     [](GameState& g) { SectorNamed(g, 253).ProductionLevel = 9; }},

    {"planet count of 1 with two sectors", "planet count",
     [](GameState& g) { g.PlanetCount[1] = 1; }},
    {"planet count above the sectors held", "planet count",
     [](GameState& g) { g.PlanetCount[2] = 3; }},
    {"planet count of a race that held no sector", "planet count",
     [](GameState& g) {
       // With both sectors gone the Gorreans own nothing, so even a count of 1 is more than they
       // hold.
       GorreansRebelEverywhere(g);
       g.PlanetCount[2] = 1;
     }},
    {"eliminated race that held the whole galaxy", "planet count of an eliminated race",
     [](GameState& g) { g.PlanetCount[3] = kSectorCount; }},
    {"winner counting more than the galaxy", "planet count of the winner",
     [](GameState& g) {
       // TerransWin() sets the count itself, so the excess must be written after it. A count of
       // exactly kSectorCount is accepted.
       TerransWin(g);
       g.PlanetCount[1] = kSectorCount + 1;
     }},
    {"a player not in play eliminated", "status of a player not in play",
     [](GameState& g) { g.PlayerStatus[4] = 'x'; }},
    {"a player not in play with no status", "status of a player not in play",
     [](GameState& g) { g.PlayerStatus[4] = 0; }},
    {"a player not in play with no planet", "planet count of a player not in play",
     [](GameState& g) { g.PlanetCount[4] = 0; }},
    {"a player not in play with two planets", "planet count of a player not in play",
     [](GameState& g) { g.PlanetCount[4] = 2; }},

    {"reserved byte before the turn", "reserved bytes", [](GameState&) {}, {{0, 1}}},
    {"last reserved byte before the turn",
     "reserved bytes",
     [](GameState&) {},
     {{kTurnNumberAt - 1, 0xff}}},
    {"first reserved run of a sector",
     "reserved bytes",
     [](GameState&) {},
     {{SectorOffset(5, 5, 3) + kSectorOwnerAt - 1, 1}}},
    {"second reserved run of a sector",
     "reserved bytes",
     [](GameState&) {},
     {{SectorOffset(1, 1, 1) + kSectorReserved2At, 't'}}},

    {"ship name of another slot", "ship name",
     [](GameState& g) { g.Ships[1][1].Name.Assign("TERRA II"); }},
    {"ship name with control bytes", "ship name",
     [](GameState& g) { g.Ships[2][1].Name.Assign("GORREA\r\n\f\x1b[2J"); }},
    {"ship name too long", "ship name", [](GameState& g) { g.Ships[1][1].Name.Length = 12; }},
    {"ship name with a byte after its end", "ship name",
     [](GameState& g) { g.Ships[2][2].Name.Chars[10] = 'X'; }},
    {"Terran ship of the Gorrean race", "ship race",
     [](GameState& g) { g.Ships[1][3].Race = 'g'; }},
    {"unknown ship status", "ship status", [](GameState& g) { g.Ships[2][3].Status = 'q'; }},
    {"combined force with a destination", "combined force",
     [](GameState& g) { g.Ships[2][4].Destination = CoordNamed(111); }},
    {"combined force that has landed", "combined force",
     [](GameState& g) { g.Ships[1][4].Status = 'l'; }},
    {"docked ship with a destination and an arrival turn", "docked ship with a voyage",
     [](GameState& g) {
       // A destination and a future arrival turn with warp turn 0 look like a launch broken off
       // half-way, which cannot stand between turns.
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
       // Rows end at 5, so this destination is off the map although its column and level are
       // valid.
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
       // The arrival turn moves along to 20 + 6 - 6 = 20. It still fits the voyage, which leaves
       // the warp turn as the fault: a ship with all six steps done would have landed.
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

    {"unknown status of a ship not in play", "ship status",
     [](GameState& g) { g.Ships[4][2].Status = 'q'; }},
    {"docked ship not in play with a warp turn", "ship route",
     [](GameState& g) { g.Ships[4][3].WarpTurn = 200; }},
    {"ship not in play named for another player", "ship name",
     [](GameState& g) { g.Ships[4][1].Name.Assign("TERRA I"); }},
    {"ship not in play of another race", "ship race",
     [](GameState& g) { g.Ships[4][1].Race = 't'; }},
    {"ship not in play with a byte after its name", "ship name",
     [](GameState& g) { g.Ships[4][3].Name.Chars[9] = 'Q'; }},
    {"start-up record not in play with a race", "ship name",
     [](GameState& g) {
       // An untouched default record is accepted for a player not in play. With a race set it no
       // longer counts as one, so it is checked like any other ship and fails at its empty name.
       g.Ships[4][1] = Mothership{};
       g.Ships[4][1].Race = 'c';
     }},
    {"ship not in play at the end of its voyage", "warp turn",
     [](GameState& g) {
       // The helper sets warp turn 3, so the change must follow it. Four equals the length of the
       // voyage from 551 to 151.
       FourthPlayerShipInFlight(g);
       g.Ships[4][2].WarpTurn = 4;
     }},
    {"ship not in play in flight to its origin", "ship route",
     [](GameState& g) {
       // The distance becomes 0, so warp turn 3 is too high as well; the route is the problem
       // expected to be named.
       FourthPlayerShipInFlight(g);
       g.Ships[4][2].Destination = g.Ships[4][2].Origin;
     }},
    {"combined force not in play in flight", "combined force",
     [](GameState& g) { g.Ships[4][4].WarpTurn = 1; }},
};

// The ground for the next test: if Base() itself were refused, a refusal there would say nothing
// about the rule that was broken.
TEST(SavedGameRules, TheBaseGameIsOneTheRulesReach) {
  EXPECT_EQ(Problem(Base()), "");
}

// Tests each rule twice: first through the check alone, for the exact problem, then through the
// whole program, which must show its failure message and keep the game it was playing.
TEST(SavedGameRules, EachBrokenRuleIsRefusedAndChangesNothing) {
  // The game in memory when each restore is tried. The runs below start with the same keys and so
  // reach the same state. It has four players where Base() has three, so a record taken over in
  // part would show.
  const DecodedSave fourPlayers = RunGame({.keys = "xNN4"}).Save();
  for (const Rule& rule : kRules) {
    SCOPED_TRACE(rule.what);
    GameState bad = Base();
    rule.change(bad);
    EXPECT_EQ(Problem(bad, rule.edits), rule.problem);

    const std::string file = Bytes(RecordOf(bad, rule.edits));
    // The keys after the 4 ask for a restore and confirm it; the final k answers the failure
    // message, and the run ends at the menu that follows.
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

// What the rules leave free: the ships that an earlier game left to players
// not in play, the stopped voyages of the eliminated, the counts of the fallen
// and of a winner, homes that fell, and turn numbers that have wrapped.
TEST(SavedGameRules, StatesTheGameReachesAreRestored) {
  const Rule kReachable[] = {
      {"the base game", "", [](GameState&) {}},
      {"a fourth player's ships as an earlier game left them", "",
       [](GameState& g) {
         // Shows how loose the rules are for a player not in play: slot 2 is in flight, slot 1
         // keeps a stopped voyage with cargo although its owner's status is alive, and slot 3 is
         // still marked as landed.
         FourthPlayerShipInFlight(g);
         Mothership& stopped = g.Ships[4][1];  // its race fell in that game
         stopped.Origin = CoordNamed(513);
         stopped.Destination = CoordNamed(553);
         stopped.ArrivalTurn = 9;
         stopped.WeaponsPlatforms = 7;
         g.Ships[4][3].Status = 'l';
       }},
      {"a fourth player's records as at start-up", "",
       [](GameState& g) {
         // Includes the fourth slot, the combined force, so that no record of this player comes
         // from a game.
         for (int s = 1; s <= kShipSlots; ++s) g.Ships[4][s] = Mothership{};
       }},
      {"a captured home producing at 0", "",
       [](GameState& g) { SectorNamed(g, 532).ProductionLevel = 0; }},
      {"a home that rebelled", "",
       [](GameState& g) {
         // A home lost to rebels needs all three changes: a neutral owner, no home mark, and a
         // count lowered from 2 to 1, as 532 is still Terran.
         GiveSector(g, 211, 0);
         SectorNamed(g, 211).HomeMark = kNeutral;
         g.PlanetCount[1] = 1;
       }},
      {"a race that holds no sector", "",
       [](GameState& g) {
         GorreansRebelEverywhere(g);
         g.PlanetCount[2] = 0;
       }},
      {"an eliminated race that handed over all but its home", "",
       [](GameState& g) { g.PlanetCount[3] = kSectorCount - 1; }},
      {"a won game", "", TerransWin},
      {"a winner whose rebels took every planet counted", "",
       [](GameState& g) {
         // The count is 0 although every sector is Terran. A winner's count is not compared with
         // the sectors held; it just has to stay between 0 and kSectorCount.
         TerransWin(g);
         g.PlanetCount[1] = 0;
       }},
      {"a winner counting the whole galaxy", "",
       [](GameState& g) {
         TerransWin(g);
         g.PlanetCount[1] = kSectorCount;
       }},
      {"an eliminated player's docked ship", "",
       [](GameState& g) {
         // Clears what Base() left of the stopped voyage. Route, cargo and arrival turn must go
         // together: a route with one end missing is refused even for an eliminated player.
         Mothership& m = g.Ships[3][1];
         m.Origin = m.Destination = {};
         m.BattleFleets = 0;
         m.ArrivalTurn = 0;
       }},
      {"a ship one turn from landing", "",
       [](GameState& g) {
         // The last warp turn possible on a voyage of six steps, with the arrival turn to match:
         // 20 + 6 - 5 = 21.
         Flying(g).WarpTurn = 5;
         Flying(g).ArrivalTurn = 21;
       }},
      {"arrival past the last turn number", "",
       [](GameState& g) {
         // The sum 32770 does not fit in a signed 16-bit number and wraps to -32766. The arrival
         // turn is then smaller than the current turn, so a plain comparison would take the ship
         // for overdue.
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
    // Y at the set-up question restores the file at once. With no keys after it, the run ends
    // before a turn can change the restored state.
    auto run = RunGame({.keys = "xNY", .files = {{"Zenos.sav", file}}});
    const DecodedSave after = run.Save();
    EXPECT_EQ(after.TurnNumber, good.TurnNumber);
    EXPECT_EQ(after.Sectors, good.Sectors);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(after.Ships[p], good.Ships[p]);
  }
}

std::string StateBytes(const HeadlessRun& run) {
  return std::string(run.state.begin(), run.state.end());
}

// Command-line arguments that give the listed seats to the computer and stop the run at the turn
// limit.
std::vector<std::string> Computers(const std::string& seats, int turnLimit) {
  return {"--computer", seats, "--turn-limit", std::to_string(turnLimit)};
}

// Games played by the computer and by keys, each run ending at the game-phase
// menu, where a game is saved: the restore takes every one of them back whole.
TEST(SavedGameRules, GamesPlayedToManyMomentsAreRestored) {
  // Four computers to turn 60: two races have fallen, ships are on their way.
  const RunRequest fourComputers = {.keys = "xNN4", .extraArgs = Computers("1,2,3,4", 60)};
  // Serves twice: as one of the moments below, and as the earlier game whose file two other
  // moments restore before starting a new game.
  const auto fourPlayers = RunGame(fourComputers);
  const DecodedSave four = fourPlayers.Save();
  ASSERT_EQ(four.TurnNumber, 60);
  bool inFlight = false;
  // One ship of either player is enough. Without any, the smaller games that follow would inherit
  // no voyage, and their leftover records would test little; hence the assertion, which stops the
  // test.
  for (int p = 3; p <= 4; ++p)
    for (int s = 1; s <= kShipsWithBoxes; ++s) inFlight |= four.Ships[p][s].WarpTurn > 0;
  ASSERT_TRUE(inFlight) << "players 3 and 4 leave ships in flight to the next game";
  const std::pair<std::string, std::string> fourPlayerFile = {"Zenos.sav", StateBytes(fourPlayers)};

  // A run together with the player count and the number of living players it must end with, so
  // that a run that went another way is noticed before its save is checked.
  struct Moment {
    const char* what;
    RunRequest run;
    int players;
    int alive;
  };
  // In the two moments with a file, the first Y restores the four-player game, and the next N and
  // Y start a new one over it. In the last, a count of 9 is refused and the set-up repeated, so
  // the count saved has to be the 3 given afterwards.
  const Moment kMoments[] = {
      {"a new two-player game", {.keys = "xNN2"}, 2, 2},
      {"three computers in turn 12", {.keys = "xNN3", .extraArgs = Computers("1,2,3", 12)}, 3, 3},
      {"four computers in turn 60", fourComputers, 4, 2},
      // Player 1 only ever types D: the computer's Gorreans win and play on alone.
      {"a won game",
       {.keys = "xNN2" + std::string(800, 'D'), .extraArgs = {"--computer", "2"}},
       2,
       1},
      {"a two-player game after the four-player one",
       {.keys = "xNYNYkNN2", .extraArgs = Computers("1,2", 8), .files = {fourPlayerFile}},
       2,
       2},
      {"a three-player game after a refused count",
       {.keys = "xNYNYkNN9kNN3", .extraArgs = Computers("1,2,3", 6), .files = {fourPlayerFile}},
       3,
       3},
  };
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const auto played = RunGame(m.run);
    ASSERT_FALSE(played.messages.empty());
    // The check refuses a save with a current player, so a run that stopped inside a turn would be
    // no fair test of the restore.
    EXPECT_EQ(played.messages.back(), kGamePhaseMenu);
    const DecodedSave save = played.Save();
    EXPECT_EQ(save.PlayerCount, m.players);
    int alive = 0;
    for (int p = 1; p <= m.players; ++p) alive += save.PlayerStatus[p] == kPlayerAlive;
    EXPECT_EQ(alive, m.alive);
    // The records of the players beyond the count are still the earlier game's.
    if (!m.run.files.empty()) {
      // Comparing with the four-player game is right for each run with a file, because both plant
      // that same one. After a two-player game this covers players 3 and 4, after a three-player
      // game just player 4.
      for (int p = m.players + 1; p <= kMaxPlayers; ++p) EXPECT_EQ(save.Ships[p], four.Ships[p]);
    }
    EXPECT_EQ(CheckSavedGame(save), "");

    // The final state of the run is planted as it is and restored during set-up. The menu must be
    // the sole message, since a refusal would show one of its own.
    auto restored = RunGame({.keys = "xNY", .files = {{"Zenos.sav", StateBytes(played)}}});
    EXPECT_EQ(restored.messages, (Messages{kGamePhaseMenu}));
    const DecodedSave after = restored.Save();
    EXPECT_EQ(after.TurnNumber, save.TurnNumber);
    EXPECT_EQ(after.PlanetCount, save.PlanetCount);
    EXPECT_EQ(after.PlayerStatus, save.PlayerStatus);
    EXPECT_EQ(after.Sectors, save.Sectors);
  }
}

}  // namespace
}  // namespace zeno
