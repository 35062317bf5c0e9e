// The query menu through the runner: opened from the three phase menus,
// browsing, the ship-destination query, the printer check and how a "D"
// typed anywhere in it comes back to the calling phase.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

const std::string kBrowse = "INTELLIGENCE:  CURSOR TO SELECT  [D]ONE";
const std::string kShipNumber = "QUERY SHIP DESTINATION:  SHIP NUMBER? ";
const std::string kPrinterCheck = "IS YOUR PRINTER ONLINE?  [Y/N]";
const std::string kReportChoice = "[P]LAYER REPORT  [F]ULL REPORT  [C]ANCEL";

// Player 1's ship 1 on its way from "111" to "553", arriving in turn 16.
GameState GameWithShipInFlight() {
  GameState game = MakeGame(2, 6);
  Mothership& ship = game.Ships[1][1];
  ship.Origin = CoordNamed(111);
  ship.Destination = CoordNamed(553);
  ship.ArrivalTurn = 15;  // launched in turn 6, ten steps away
  ship.WarpTurn = 1;
  ship.BattleFleets = 40;
  return game;
}

TEST(Query, EveryPhaseMenuCarriesOnAfterTheQuery) {
  struct Case {
    std::string toMenu;  // keys from the game-phase menu to the phase's menu
    std::string menu;
  };
  const Case cases[] = {{"", kProductionMenu}, {"D", kLaunchMenu}, {"DD", kLandingMenu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    auto run = RunGame(RunFrom(MakeGame(2), "D" + c.toMenu + "QD"));
    EXPECT_EQ(Last(run.messages, 3), (Messages{c.menu, kQueryMenu, c.menu}));
  }
}

TEST(Query, WhateverKeyWasReadLastDecidesWhetherTheMenuEnds) {
  struct Case {
    std::string keys;  // typed at the query menu
    Messages after;    // what follows the query menu's first prompt
  };
  const Case cases[] = {
      // Browsing ends on "D" and the query menu stays.
      {"B{RIGHT}{UP}D", {kBrowse, kBrowse, kBrowse, kQueryMenu}},
      // A "D" as an answer inside ends the query menu too.
      {"RD", {kPrinterCheck, kProductionMenu}},
      {"RYD", {kPrinterCheck, kReportChoice, kProductionMenu}},
      {"SDk", {kShipNumber, "INVALID SHIP NUMBER", kProductionMenu}},
      // Other answers come back to the query menu.
      {"RN", {kPrinterCheck, kQueryMenu}},
      {"RYC", {kPrinterCheck, kReportChoice, kQueryMenu}},
      // An arrow is 0, then its letter: "H", "P", "K", "M" are no commands here.
      {"{UP}{DOWN}{LEFT}{RIGHT}", Messages(8, kQueryMenu)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto run = RunGame(RunFrom(MakeGame(2), "DQ" + c.keys));
    EXPECT_EQ(From(run.messages, 3), c.after);
    EXPECT_FALSE(std::filesystem::exists(run.dir / "Zenos.prn")) << "nothing printed";
  }
}

TEST(Query, ShipDestination) {
  struct Case {
    std::string number;
    std::string answer;
  };
  const Case cases[] = {
      {"1", "TERRA I DESTINATION: SECTOR 553  ARRIVAL: TURN 15"},
      {"2", "INVALID SHIP NUMBER"},  // docked
      {"4", "INVALID SHIP NUMBER"},  // slot 4 is no ship
      {"0", "INVALID SHIP NUMBER"},
      {"x", "INVALID SHIP NUMBER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    auto run = RunGame(RunFrom(GameWithShipInFlight(), "DQS" + c.number + "k"));
    EXPECT_EQ(From(run.messages, 3), (Messages{kShipNumber, c.answer, kQueryMenu}));
  }
}

TEST(Query, ShipLaunchedThisTurnShowsItsArrivalTurn) {
  auto run = RunGame(RunFrom(MakeGame(2, 6),
                             "DDL1k{RIGHT}{ENTER}30{ENTER}0{ENTER}{SPACE}k"
                             "QS1k"));
  EXPECT_EQ(
      Last(run.messages, 3),
      (Messages{kShipNumber, "TERRA I DESTINATION: SECTOR 112  ARRIVAL: TURN 7", kQueryMenu}));
}

TEST(Query, ReportsGoToThePrinter) {
  const GameState game = GameWithShipInFlight();
  auto player = RunGame(RunFrom(game, "DQRYP"));
  EXPECT_EQ(From(player.messages, 3), (Messages{kPrinterCheck, kReportChoice, kQueryMenu}));
  EXPECT_TRUE(
      player.File("Zenos.prn").starts_with(std::string(66, '-') + "\r\nZENOSPHERE!  PLAYER"));

  // Reports follow one another on the printer.
  auto both = RunGame(RunFrom(game, "DQRYFRYP"));
  const std::string printed = both.File("Zenos.prn");
  EXPECT_TRUE(printed.starts_with(std::string(39, '-') + "\r\nZENOSPHERE!  SECTOR"));
  EXPECT_TRUE(printed.ends_with(player.File("Zenos.prn")));
  EXPECT_EQ(both.Save().Sectors, player.Save().Sectors) << "printing changes nothing";
}

TEST(Query, PrinterFailureIsShownAndTheGameGoesOn) {
  // What stands where the printer file should go: the file cannot be made
  // (a directory), or is no file to print into and must not be waited on (a FIFO).
  struct Case {
    const char* report;
    std::function<void(const std::filesystem::path& printer)> plant;
  };
  const Case cases[] = {
      {"P", [](const auto& printer) { std::filesystem::create_directory(printer); }},
      {"F", [](const auto& printer) { ASSERT_EQ(::mkfifo(printer.c_str(), 0644), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    RunRequest plan = RunFrom(GameWithShipInFlight(), std::string("DQRY") + c.report + "kDD");
    plan.prepare = [&](const std::filesystem::path& dir) { c.plant(dir / "Zenos.prn"); };
    plan.timeLimitSeconds = kHangSeconds;
    auto run = RunGame(plan);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(From(run.messages, 3),
              (Messages{kPrinterCheck, kReportChoice, "PRINTER ERROR: NOT A REGULAR FILE",
                        kQueryMenu, kProductionMenu, kLaunchMenu}));
    EXPECT_EQ(run.Save().TurnNumber, 7);
  }
}

}  // namespace
}  // namespace zeno
