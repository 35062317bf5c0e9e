// The printed reports, character for character, from games made for the test
// and printed through the query menu.
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

std::string Dashes(int n) {
  return std::string(static_cast<size_t>(n), '-');
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Player 1 in turn 7 with three sectors, a count that passes 65535 in the
// totals, ships 1 and 2 docked and ship 3 in flight.
GameState PlayerOneGame() {
  GameState game = MakeGame(2, 6);
  GiveSector(game, 232, 1);
  SetProductionChoice(SectorNamed(game, 232), kProduceWeaponsPlatforms);
  Sector& far = SectorNamed(game, 423);
  far.Owner = 't';
  far.BattleFleets = 65000;
  far.DefenseBases = 40000;
  far.ResourceLevel = 8;
  far.ProductionLevel = 6;
  SetProductionChoice(far, kProduceProductionLevel);
  game.PlanetCount[1] = 3;
  Mothership& flying = game.Ships[1][3];
  flying.Origin = CoordNamed(111);
  flying.Destination = CoordNamed(553);
  flying.ArrivalTurn = 14;
  flying.WarpTurn = 2;  // 3 once player 1's turn has begun
  flying.BattleFleets = 1234;
  flying.WeaponsPlatforms = 56;
  return game;
}

std::string Print(const GameState& game, const std::string& report) {
  auto run = RunGame(RunFrom(game, "DQRY" + report));
  return run.File("Zenos.prn");
}

TEST(Reports, PlayerReport) {
  const std::string expected = Joined({
      Dashes(66),
      "ZENOSPHERE!  PLAYER REPORT:  TERRAN FEDERATION        TURN:    7",
      Dashes(66),
      "SECTOR       BF       WP       PD       RL       PL       CP",
      Dashes(66),
      " 111       5000      500      100       10       10       BF",
      Dashes(66),
      " 232         50        5       20        5        5       WP",
      Dashes(66),
      Dashes(66),
      " 423      65000        0    40000        8        7       PL",
      Dashes(66),
      Dashes(66),
      "TOTALS:   70050      505    40120       23       22    PLANETS:  3",
      Dashes(79),
      "TERRA III   ORIG: 111  DEST: 553  ETA:   14   WARP:  3   BF:  1234   WP:    56",
      Dashes(79),
  });
  EXPECT_EQ(Print(PlayerOneGame(), "P"), expected);
}

TEST(Reports, PlayerReportWithoutSectorsOrShipsInFlight) {
  GameState game = MakeGame(2, 6);
  GiveSector(game, 111, 0);  // the home sector has rebelled
  SectorNamed(game, 111).HomeMark = kNeutral;
  game.PlanetCount[1] = 0;
  std::vector<std::string> lines = {
      Dashes(66), "ZENOSPHERE!  PLAYER REPORT:  TERRAN FEDERATION        TURN:    7", Dashes(66),
      "SECTOR       BF       WP       PD       RL       PL       CP"};
  lines.insert(lines.end(), 6, Dashes(66));
  lines.push_back("TOTALS:       0        0        0        0        0    PLANETS:  0");
  EXPECT_EQ(Print(game, "P"), Joined(lines));
}

TEST(Reports, GorreanShipLinesAreOneCharacterLonger) {
  GameState game = MakeGame(2, 6);
  // Player 2 has won, so has the first player turn, and holds the galaxy.
  game.PlayerStatus[1] = 'x';
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) game.Sectors[r][c][l].Owner = 'g';
  SectorNamed(game, 111).HomeMark = kNeutral;
  Mothership& ship = game.Ships[2][2];
  ship.Origin = CoordNamed(553);
  ship.Destination = CoordNamed(111);
  ship.ArrivalTurn = 15;
  ship.WarpTurn = 1;
  ship.WeaponsPlatforms = 65535;
  const std::string printed = Print(game, "P");
  const std::string shipLine =
      "GORREA II    ORIG: 553  DEST: 111  ETA:   15   WARP:  2   BF:     0   WP: 65535";
  EXPECT_EQ(shipLine.size(), 79u);
  EXPECT_TRUE(printed.starts_with(
      Dashes(66) + "\r\n" + "ZENOSPHERE!  PLAYER REPORT:  GORREAN EMPIRE           TURN:    7"))
      << printed;
  EXPECT_TRUE(printed.ends_with(Dashes(79) + "\r\n" + shipLine + "\r\n" + Dashes(79) + "\r\n"))
      << printed;
  EXPECT_NE(printed.find("PLANETS:  1\r\n"), std::string::npos)
      << "the stored count is printed, not a count of the lines";
}

// The choices the neutral sectors of PlayerOneGame draw at the start of turn
// 7 at the clock 00:00:00.00, in step order (111, 112, 113, 121, ...): "B"
// battle fleets, "D" defense bases; "." marks a player's sector.
constexpr std::string_view kDrawnInTurnSeven =
    ".BD BBD DBB BBD BBD"   // row 1
    "BBB BDB D.D BBB BDD"   // row 2
    "DBD DDD DDB DDB DBD"   // row 3
    "BDB DD. BDB DBB DDD"   // row 4
    "DDB BDB BDD BDB BD.";  // row 5

// The players' sectors as they stand on paper.
const std::map<int, std::string> kPlayerSectorLines = {
    {111, " 111    T  5000   500   100    10    10    BF"},
    {232, " 232    T    50     5    20     5     5    WP"},
    {423, " 423    T 65000     0 40000     8     7    PL"},
    {553, " 553    G  4990   500   100    10    10    BF"},
};

TEST(Reports, SectorReport) {
  auto run = RunGame(RunFrom(PlayerOneGame(), "DQRYF"));
  const std::string heading = "SECTOR  AL   BF    WP    PD    RL    PL    CP";
  std::vector<std::string> lines = {Dashes(39), "ZENOSPHERE!  SECTOR REPORT:  TURN 7", Dashes(39)};
  const std::string drawn = SectorLetters(kDrawnInTurnSeven);
  int i = 0;
  for (int r = 1; r <= kRows; ++r) {
    if (r == 4) {
      lines.insert(lines.end(), 6, "");
      lines.insert(lines.end(), {Dashes(26), "ZENOSPHERE!  SECTOR REPORT", Dashes(26)});
    }
    lines.insert(lines.end(), {"", "", Dashes(45), heading, Dashes(45)});
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        const int name = r * 100 + c * 10 + l;
        const char draw = drawn[i++];
        // A neutral sector shows "N" and its forces after its first production.
        lines.push_back(draw == '.' ? kPlayerSectorLines.at(name)
                                    : " " + std::to_string(name) + "    N    55     0    20     5" +
                                          "     5    " + (draw == 'B' ? "BF" : "PD"));
      }
  }
  ASSERT_EQ(lines.size(), 112u);
  EXPECT_EQ(run.File("Zenos.prn"), Joined(lines));
}

TEST(Reports, TurnNumbersKeepTheirFirstFourCharacters) {
  const GameState game = MakeGame(2, 12344);
  EXPECT_TRUE(
      Print(game, "F").starts_with(Dashes(39) + "\r\nZENOSPHERE!  SECTOR REPORT:  TURN 1234\r\n"));
  EXPECT_NE(Print(game, "P").find("TERRAN FEDERATION        TURN:  1234\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zeno
