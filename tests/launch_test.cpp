// The launch phase through the runner: the ship prompt and its refusals, the
// destination with its arrival turn, the cargo, launch, abort and the ship
// status cycle.
#include <gtest/gtest.h>

#include <sstream>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

const std::string kShipPrompt = "LAUNCH SHIP NUMBER:";
const std::string kOrigin = "SELECT ORIGIN:  <CURSOR> TO SELECT   <ENTER> TO CONFIRM   [D]ONE";
const std::string kFleets = "TAKE HOW MANY BATTLE FLEETS? ";
const std::string kWeapons = "TAKE HOW MANY WEAPONS PLATFORMS? ";

std::string Destination(const std::string& arrival) {
  return "SET DESTINATION:  <CURSOR> TO SELECT   <ENTER> TO CONFIRM   TURN OF ARRIVAL: " + arrival;
}
std::string Confirm(const std::string& ship) {
  return "LAUNCH MOTHERSHIP " + ship + "? <SPACE> LAUNCH  [A]BORT";
}

// Turn 7 once "D" has been pressed at the game-phase menu; player 1's home
// "111" then holds 5000 battle fleets and 500 weapons platforms.
GameState TurnSevenGame() {
  return MakeGame(2, 6);
}

// From the game-phase menu into player 1's launch menu.
const std::string kToLaunch = "DD";
// Ship 1 to "112", one step from the home sector.
const std::string kShipOneNextDoor = "L1k{RIGHT}{ENTER}";

// The messages before the ship prompt: the menus that lead there.
constexpr size_t kMenusBefore = 3;

TEST(Launch, LaunchLoadsTheShipAndLightsItsGauge) {
  auto run =
      RunGame(RunFrom(TurnSevenGame(), kToLaunch + kShipOneNextDoor + "30{ENTER}5{ENTER}{SPACE}k"));
  EXPECT_EQ(
      run.messages,
      (Messages{kGamePhaseMenu, kProductionMenu, kLaunchMenu, kShipPrompt, Destination("0"),
                Destination("   7"), kFleets, kWeapons, Confirm("TERRA I"),
                "MOTHERSHIP TERRA I IN ROUTE TO SECTOR 112     ARRIVAL: TURN    7", kLaunchMenu}));
  const DecodedSave save = run.Save();
  const Mothership& ship = save.Ships[1][1];
  EXPECT_EQ(ship.Origin, CoordNamed(111));
  EXPECT_EQ(ship.Destination, CoordNamed(112));
  EXPECT_EQ(ship.ArrivalTurn, 7);
  EXPECT_EQ(ship.WarpTurn, 1);
  EXPECT_EQ(ship.Status, 'g');
  EXPECT_EQ(ship.BattleFleets, 30);
  EXPECT_EQ(ship.WeaponsPlatforms, 5);
  EXPECT_EQ(SectorNamed(save, 111).BattleFleets, 5000 - 30);
  EXPECT_EQ(SectorNamed(save, 111).WeaponsPlatforms, 500 - 5);
}

// The tones of the speaker log, silences left out.
std::vector<int> Tones(const std::string& log) {
  std::vector<int> tones;
  std::istringstream in(log);
  for (std::string at, hz; in >> at >> hz;)
    if (hz != "0") tones.push_back(std::stoi(hz));
  return tones;
}

TEST(Launch, LaunchSweepPlaysWithSoundOnly) {
  std::vector<int> sweep;
  for (int hz = 750; hz <= 1000; ++hz) sweep.push_back(hz);
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    RunRequest plan =
        RunFrom(TurnSevenGame(), kToLaunch + kShipOneNextDoor + "30{ENTER}0{ENTER}{SPACE}k", sound);
    plan.extraArgs = {"--speaker-log", "speaker.txt"};
    auto run = RunGame(plan);
    EXPECT_EQ(run.messages.back(), kLaunchMenu);
    const std::vector<int> tones = Tones(run.File("speaker.txt"));
    if (sound)
      EXPECT_TRUE(tones.size() >= sweep.size() &&
                  std::equal(sweep.begin(), sweep.end(), tones.end() - sweep.size()));
    else
      EXPECT_TRUE(tones.empty());
  }
}

TEST(Launch, AbortAndEmptyLaunchLeaveTheShipReadyAndTheOriginWhole) {
  struct Case {
    std::string name;
    std::string cargo;  // typed at the cargo prompts
    std::string answer;
    std::string notice;
  };
  const Case cases[] = {
      {"abort after loading", "30{ENTER}5{ENTER}", "xA", "LAUNCH ABORTED"},
      {"nothing loaded", "0{ENTER}0{ENTER}", "{SPACE}", "NOTHING TO LAUNCH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another "L" at once: the same ship can be chosen again in the same phase.
    auto run =
        RunGame(RunFrom(TurnSevenGame(), kToLaunch + kShipOneNextDoor + c.cargo + c.answer + "kL"));
    EXPECT_EQ(From(run.messages, 8),
              (Messages{Confirm("TERRA I"), c.notice, kLaunchMenu, kShipPrompt}));
    const DecodedSave save = run.Save();
    EXPECT_EQ(save.Ships[1][1], TurnSevenGame().Ships[1][1]) << "docked and ready";
    EXPECT_EQ(SectorNamed(save, 111).BattleFleets, 5000);
    EXPECT_EQ(SectorNamed(save, 111).WeaponsPlatforms, 500);
  }
}

TEST(Launch, EmptyOriginAsksForNoCargo) {
  GameState game = TurnSevenGame();
  Sector& home = SectorNamed(game, 111);
  home.BattleFleets = home.WeaponsPlatforms = 0;
  SetProductionChoice(home, kProduceDefenseBases);
  auto run = RunGame(RunFrom(game, kToLaunch + kShipOneNextDoor + "{SPACE}k"));
  EXPECT_EQ(From(run.messages, 5),
            (Messages{Destination("   7"), Confirm("TERRA I"), "NOTHING TO LAUNCH", kLaunchMenu}));
  EXPECT_EQ(run.Save().Ships[1][1].Status, 'g');
}

TEST(Launch, ShipPromptRefusals) {
  GameState game = TurnSevenGame();
  game.Ships[1][2].Status = 'l';  // turns "r" at this launch phase
  Mothership& flying = game.Ships[1][3];
  flying.WarpTurn = 2;
  flying.Origin = CoordNamed(111);
  flying.Destination = CoordNamed(553);
  flying.ArrivalTurn = 14;
  flying.BattleFleets = 10;
  // The start of the turn: ship 2 refuels, ship 3 flies on.
  GameState settled = game;
  settled.Ships[1][2].Status = 'r';
  settled.Ships[1][3].WarpTurn = 3;
  struct Case {
    std::string typed;
    Messages after;  // what follows the ship prompt
  };
  const Case cases[] = {
      {"2k", {"MOTHERSHIP TERRA II IS REFUELING", kLaunchMenu}},
      {"3k", {"MOTHERSHIP TERRA III ALREADY IN WARP SPACE", kLaunchMenu}},
      {"4k", {"INVALID ENTRY", kLaunchMenu}},
      {"9k", {"INVALID ENTRY", kLaunchMenu}},
      // 0, a letter or an arrow go straight back to the launch-phase menu.
      {"0k", {kLaunchMenu}},
      {"xk", {kLaunchMenu}},
      {"{UP}", {kLaunchMenu}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each refusal waits for a key ("w"), which is no launch-menu command.
    auto run = RunGame(RunFrom(game, kToLaunch + "L" + c.typed + "w"));
    Messages expected = {kShipPrompt};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    // Without a wait of its own, the "w" is read by the menu, which shows again.
    if (c.after.size() == 1) expected.push_back(kLaunchMenu);
    EXPECT_EQ(From(run.messages, kMenusBefore), expected);
    EXPECT_EQ(run.Save().Ships[1], settled.Ships[1]) << "no ship changes";
  }
}

TEST(Launch, ArrivalTurnTextFollowsTheCursor) {
  struct Case {
    std::string moves;
    std::string arrival;
  };
  const Case cases[] = {
      {"{RIGHT}", "   7"},     // 112, one step
      {"{DOWN}", "   7"},      // 211
      {"{UP}", "  10"},        // 511, four steps
      {"{LEFT}", "  16"},      // 553, ten steps
      {"{RIGHT}{LEFT}", "0"},  // back on the origin
      {"q{ESC}{SPACE}", "0"},  // other keys move nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    auto run = RunGame(RunFrom(TurnSevenGame(), kToLaunch + "L1k" + c.moves));
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages.back(), Destination(c.arrival));
  }
  auto far = RunGame(RunFrom(TurnSevenGame(), kToLaunch + "L1k{LEFT}{ENTER}"));
  EXPECT_EQ(far.Save().Ships[1][1].Destination, CoordNamed(553));
  EXPECT_EQ(far.Save().Ships[1][1].ArrivalTurn, 16);
}

TEST(Launch, EnterOnTheOriginIsRefusedAndTheDialogGoesOn) {
  auto run = RunGame(RunFrom(TurnSevenGame(), kToLaunch + "L1k{ENTER}k{RIGHT}{ENTER}"));
  EXPECT_EQ(From(run.messages, kMenusBefore),
            (Messages{kShipPrompt, Destination("0"), "SHIP CANNOT WARP TO ITS OWN ORIGIN",
                      Destination("0"), Destination("   7"), kFleets}));
}

TEST(Launch, CargoEntryRefusalsAskAgain) {
  struct Case {
    std::string typed;
    Messages notices;  // between the first prompt and the weapons prompt
    uint16_t loaded;
  };
  const Case cases[] = {
      {"5001{ENTER}k30{ENTER}", {"INVALID ENTRY", kFleets}, 30},   // more than the stock
      {"99999{ENTER}k30{ENTER}", {"INVALID ENTRY", kFleets}, 30},  // 34463 after the cut
      {"-3{ENTER}k30{ENTER}", {"INVALID ENTRY", kFleets}, 30},     // counts as 65533
      {"abc{ENTER}k", {"INVALID ENTRY"}, 0},                       // no number: none loaded
      {"{ENTER}k", {"INVALID ENTRY"}, 0},
      {"5000{ENTER}", {}, 5000},  // the whole stock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto run = RunGame(RunFrom(TurnSevenGame(), kToLaunch + kShipOneNextDoor + c.typed));
    Messages expected = {kFleets};
    expected.insert(expected.end(), c.notices.begin(), c.notices.end());
    expected.push_back(kWeapons);
    EXPECT_EQ(From(run.messages, 6), expected);
    const DecodedSave save = run.Save();
    EXPECT_EQ(save.Ships[1][1].BattleFleets, c.loaded);
    EXPECT_EQ(SectorNamed(save, 111).BattleFleets, 5000 - c.loaded);
  }
}

TEST(Launch, OriginDialogStaysOpenForSeveralShips) {
  GameState game = TurnSevenGame();
  GiveSector(game, 232, 1);
  game.PlanetCount[1] = 2;
  // From "111" Right reaches "232", the next own sector; ship 2 goes one step down to "332".
  const std::string second = "{RIGHT}{ENTER}2k{DOWN}{ENTER}10{ENTER}{SPACE}k";
  auto run = RunGame(RunFrom(game, kToLaunch + "L" + second + "D"));
  EXPECT_EQ(From(run.messages, kMenusBefore),
            (Messages{kOrigin, kOrigin, kShipPrompt, Destination("0"), Destination("   7"), kFleets,
                      Confirm("TERRA II"),
                      "MOTHERSHIP TERRA II IN ROUTE TO SECTOR 332     ARRIVAL: TURN    7", kOrigin,
                      kLaunchMenu}));
  const DecodedSave save = run.Save();
  const Mothership& ship = save.Ships[1][2];
  EXPECT_EQ(ship.Origin, CoordNamed(232));
  EXPECT_EQ(ship.BattleFleets, 10);
  EXPECT_EQ(SectorNamed(save, 232).BattleFleets, kNeutralFleets + kNeutralLevel - 10);

  // A ship number of 0 leaves the origin dialog together with the prompt.
  auto zero = RunGame(RunFrom(game, kToLaunch + "L{ENTER}0k"));
  EXPECT_EQ(From(zero.messages, kMenusBefore), (Messages{kOrigin, kShipPrompt, kLaunchMenu}));
}

TEST(Launch, LostHomeStartsOnTheFirstOwnSector) {
  GameState game = TurnSevenGame();
  GiveSector(game, 111, 0);
  SectorNamed(game, 111).HomeMark = kNeutral;  // lost to a rebellion
  GiveSector(game, 232, 1);
  // One planet: the shortcut takes "232", the one left, without the cursor.
  game.PlanetCount[1] = 1;
  auto shortcut = RunGame(RunFrom(game, kToLaunch + "L1k{RIGHT}{ENTER}"));
  EXPECT_EQ(shortcut.Save().Ships[1][1].Origin, CoordNamed(232));
  // More planets: the origin cursor starts on the first in step order; Enter takes it.
  GiveSector(game, 423, 1);
  game.PlanetCount[1] = 2;
  auto cursor = RunGame(RunFrom(game, kToLaunch + "L{ENTER}1k{RIGHT}{ENTER}"));
  EXPECT_EQ(cursor.Save().Ships[1][1].Origin, CoordNamed(232));
  EXPECT_EQ(From(cursor.messages, kMenusBefore)[0], kOrigin);
  // No own sector at all: "L" shows nothing and the menu comes back.
  GiveSector(game, 423, 0);
  GiveSector(game, 232, 0);
  game.PlanetCount[1] = 0;
  auto none = RunGame(RunFrom(game, kToLaunch + "LL"));
  EXPECT_EQ(From(none.messages, kMenusBefore), (Messages{kLaunchMenu, kLaunchMenu}));
}

TEST(Launch, NoReadyShipSkipsTheMenuButStillAdvancesStatuses) {
  GameState game = TurnSevenGame();
  for (int slot = 1; slot <= 3; ++slot) game.Ships[1][slot].Status = 'l';
  game.Ships[2][1].Status = 'l';  // another player's ship is not advanced
  auto run = RunGame(RunFrom(game, kToLaunch));
  const DecodedSave save = run.Save();
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(save.Ships[1][slot].Status, 'r');
  EXPECT_EQ(save.Ships[2][1].Status, 'l');
  EXPECT_EQ(std::count(run.messages.begin(), run.messages.end(), kLaunchMenu), 0);
}

TEST(Launch, StatusCycleOverTurns) {
  GameState game = TurnSevenGame();
  game.Ships[1][1].Status = 'l';  // landed in player 1's last landing phase
  // Each of player 1's launch phases moves the status one step; player 2's
  // turn and the game-phase menu change nothing.
  const std::string playerOne = "DD";  // production, launch
  const std::string restOfTurn =
      "D"
      "DDD"
      "D";  // landing; player 2's phases; menu
  auto first = RunGame(RunFrom(game, "D" + playerOne));
  EXPECT_EQ(first.Save().Ships[1][1].Status, 'r');
  auto second = RunGame(RunFrom(game, "D" + playerOne + restOfTurn));
  EXPECT_EQ(second.Save().TurnNumber, 8);
  EXPECT_EQ(second.Save().Ships[1][1].Status, 'r') << "before the launch phase of turn 8";
  auto third = RunGame(RunFrom(game, "D" + playerOne + restOfTurn + playerOne));
  EXPECT_EQ(third.Save().Ships[1][1].Status, 'g');
  // Once ready again the ship can be launched.
  auto launch = RunGame(RunFrom(game, "D" + playerOne + restOfTurn + "D" + "L1k{RIGHT}{ENTER}"));
  EXPECT_EQ(launch.messages.back(), kFleets);
}

}  // namespace
}  // namespace zeno
