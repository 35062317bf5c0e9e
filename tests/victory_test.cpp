// Elimination and victory: a captured home ends its race and hands over its
// sectors, the last race alive is proclaimed, again in every later landing
// phase; and a whole two-player game played from the set-up to its victory.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/elimination.h"
#include "game/landing.h"
#include "host/headless/png_writer.h"
#include "platform/screen.h"
#include "screen/colours.h"
#include "screen/galaxy_map.h"
#include "support/in_process_game.h"
#include "support/picture_checks.h"

namespace zeno {
namespace {

using namespace testing;

const std::string kTerranVictory =
    "THE TERRAN FEDERATION HAS MADE THE GALAXY SAFE FOR ALL HUMANOIDKIND!";

std::string Captured(const std::string& sector = "553") {
  return "MOTHERSHIP TERRA I CAPTURED PLANET AT SECTOR " + sector;
}

// Enough fleets to take any starting home: at most 4990 fall to its fleets,
// 250 to its platforms and 200 to its bases.
constexpr uint16_t kHomeBreakers = 9000;

// `players` in turn 5; player `winner`'s ship 1 takes the home of `victim`,
// which also holds "333" and "443" and has a ship in flight.
GameState HomeAssault(int players, int winner, int victim) {
  GameState g = MakeGame(players, 5);
  const SectorCoord home = HomeSectorOf(players, victim);
  SendShip(g, winner, 1, 232, home.Row * 100 + home.Column * 10 + home.Level, kHomeBreakers, 0, 5);
  GiveSector(g, 333, victim);
  GiveSector(g, 443, victim);
  g.PlanetCount[victim] = 3;
  SendShip(g, victim, 2, 443, 121, 10, 0, 8);
  return g;
}

class Elimination : public InProcessGame {};

TEST_F(Elimination, CapturedHomeHandsEverythingOverAndEndsTheWar) {
  GameState g = HomeAssault(2, 1, 2);
  // Sound off: a key after the capture, after the elimination and after the victory.
  Begin(g, 1, "kkk");
  DrawAllSectorMarks();
  const ScreenPoint home = SectorScreenPos({5, 5, 3});
  ASSERT_EQ(TheScreen().At(home.x + 5, home.y), kLightRed) << "the Gorrean home ring";

  ASSERT_TRUE(Completes(LandingPhase));

  EXPECT_EQ(Shown(),
            (Messages{Captured(), "THE GORREAN PLAYER HAS BEEN ELIMINATED!", kTerranVictory}));
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(Game.LastKey, 'D') << "the phase ends without its menu";
  EXPECT_EQ(Game.PlayerStatus[2], 'x');
  EXPECT_EQ(Game.SectorAt(CoordNamed(553)).HomeMark, kNeutral);
  EXPECT_EQ(Game.HomeCaptured, 0);
  EXPECT_EQ(Game.PlanetCount[1], 1 + 1 + 2) << "the capture, then the two handed over";
  EXPECT_EQ(Game.PlanetCount[2], 2) << "the loser's count drops by the capture only";
  const Mothership& stopped = Game.Ships[2][2];
  EXPECT_EQ(stopped.WarpTurn, 0);
  EXPECT_EQ(stopped.Destination, CoordNamed(121)) << "stopped where it is, not docked";
  int owned = 0;
  ForEachSectorInStepOrder(Game, [&](const Sector& s) { owned += s.Owner == 't'; });
  EXPECT_EQ(owned, kSectorCount);
  EXPECT_EQ(TheScreen().At(home.x + 5, home.y), kBlack) << "the home ring is gone";
  const ScreenPoint neutral = SectorScreenPos({3, 2, 1});
  EXPECT_EQ(TheScreen().At(neutral.x, neutral.y), kLightBlue) << "a Terran dot";
}

TEST_F(Elimination, WithSoundThePausesAnthemAndThemeReplaceTheKeys) {
  Begin(HomeAssault(2, 1, 2), 1, "k", true);
  ASSERT_TRUE(Completes(LandingPhase));
  EXPECT_EQ(Shown(),
            (Messages{"DROPPING TO IMPULSE POWER...", "BATTLE RAGES AT SECTOR 553!", Captured(),
                      "THE GORREAN PLAYER HAS BEEN ELIMINATED!",
                      "PLEASE RISE FOR THE TERRAN FEDERATION GALACTIC ANTHEM!", kTerranVictory}));
  EXPECT_EQ(KeysLeft(), 1u) << "the theme ends on a waiting key and leaves it";
  EXPECT_GE(host().now_microseconds(), 5'000'000u) << "two pauses of 2.5 seconds";
  ASSERT_FALSE(host().speaker_log().empty());
  EXPECT_EQ(host().speaker_log().back().hz, 0u) << "the speaker is silent afterwards";
}

TEST_F(Elimination, EveryRaceCanConquerAndBeConquered) {
  struct Case {
    int winner, victim;
    const char* word;
    const char* announcement;
    const char* victory;
  };
  const Case cases[] = {
      {2, 1, "TERRAN", "WEAKLINGS! YOU WILL KNEEL FOR THE GORREAN BATTLE THEME!",
       "HAIL IMMORTAL EMPEROR GORRE!  SUPREME RULER OF THE GALAXY!"},
      {3, 4, "CENTAURI", "AHOY, MATES! TIP A GLASS TO THE ORION FREEWORLDS JIG!",
       "ORION IS VICTORIOUS! LET FREEDOM RING THROUGHOUT THE GALAXY!"},
      {4, 3, "ORION", "CITIZENS OF THE GALAXY...WE WILL NOW GNERGRAK YEEEGLOX.",
       "KRUUTCH NNARIDEO DEELIXURE SSLOWARBBLE IX VERADA NICTO!"},
      {1, 2, "GORREAN", "PLEASE RISE FOR THE TERRAN FEDERATION GALACTIC ANTHEM!",
       kTerranVictory.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Four players, of whom only the two in the case are still alive.
    GameState g = HomeAssault(4, c.winner, c.victim);
    for (int p = 1; p <= 4; ++p)
      if (p != c.winner && p != c.victim) g.PlayerStatus[p] = 'x';
    Begin(g, c.winner, "k", true);
    ASSERT_TRUE(Completes(LandingPhase));
    const Messages shown = Shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[3], std::string("THE ") + c.word + " PLAYER HAS BEEN ELIMINATED!");
    EXPECT_EQ(shown[4], c.announcement);
    EXPECT_EQ(shown[5], c.victory);
  }
}

TEST_F(Elimination, WarGoesOnWhileTwoRacesLive) {
  // Four players: the Centaurians fall to the Terrans; two more are left to beat.
  Begin(HomeAssault(4, 1, 4), 1, "kkD");
  ASSERT_TRUE(Completes(LandingPhase));
  EXPECT_EQ(Shown(),
            (Messages{Captured("551"), "THE CENTAURI PLAYER HAS BEEN ELIMINATED!", kLandingMenu}));
  EXPECT_EQ(Game.PlayerStatus[4], 'x');
  EXPECT_EQ(Game.PlayerStatus[2], 'a');
  EXPECT_EQ(Game.SectorAt(CoordNamed(443)).Owner, 't');
  EXPECT_EQ(Game.SectorAt(CoordNamed(232)).Owner, kNeutral);
}

TEST_F(Elimination, HomeThatRebelledEarlierEliminatesNobody) {
  GameState g = HomeAssault(2, 1, 2);
  SectorNamed(g, 553).HomeMark = kNeutral;
  GiveSector(g, 553, 0);
  Begin(g, 1, "kD");
  ASSERT_TRUE(Completes(LandingPhase));
  EXPECT_EQ(Shown(), (Messages{Captured(), kLandingMenu}));
  EXPECT_EQ(Game.PlayerStatus[2], 'a');
  EXPECT_EQ(Game.SectorAt(CoordNamed(333)).Owner, 'g');
}

TEST_F(Elimination, VictoryComesBackInEveryLaterLandingPhase) {
  GameState g = MakeGame(2, 9);
  g.PlayerStatus[2] = 'x';
  GiveSector(g, 553, 1);
  for (bool sound : {false, true}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    Begin(g, 1, "k", sound);
    ASSERT_TRUE(Completes(LandingPhase));
    EXPECT_EQ(Shown(), Messages{kTerranVictory});
    EXPECT_EQ(KeysLeft(), sound ? 1u : 0u);
    EXPECT_EQ(Game.PlanetCount[1], 1) << "the victory changes no count";
  }
}

// Player 1 in a three-player game takes player 2's home in turn 5: player 2
// gets no turn; the turn goes on with player 3.
TEST(EliminationRun, EliminatedPlayerIsSkippedLaterInTheSameTurn) {
  GameState g = HomeAssault(3, 1, 2);
  g.TurnNumber = 4;  // "D" at the game-phase menu starts turn 5
  // Warp turns as voyages of three and seven steps have them when saved.
  g.Ships[1][1].WarpTurn = 2;
  g.Ships[2][2].WarpTurn = 3;
  // Menu "D"; player 1: production, launch, landing with two messages and
  // the menu; then player 3's production menu, where the keys run out.
  auto run = RunGame(RunFrom(g, "DDDkkD"));
  EXPECT_EQ(run.messages,
            (Messages{kGamePhaseMenu, kProductionMenu, kLaunchMenu, Captured("253"),
                      "THE GORREAN PLAYER HAS BEEN ELIMINATED!", kLandingMenu, kProductionMenu}));
  const DecodedSave save = run.Save();
  EXPECT_EQ(save.CurrentPlayer, 3);
  EXPECT_EQ(save.PlayerStatus[2], 'x');
  EXPECT_EQ(SectorNamed(save, 443).Owner, 't');
}

// --- A whole game -----------------------------------------------------------

TEST(WholeGame, TwoPlayersFromNewGameToVictory) {
  // Turn 1: the Terrans send everything from "111" to "553", ten steps away,
  // arriving in turn 10. The Gorreans send everything next door to "552",
  // which they take at once, leaving their home to its defense bases.
  const std::string terranLaunch = "L1k{LEFT}{ENTER}5000{ENTER}500{ENTER}{SPACE}k";
  const std::string gorreanLaunch = "L1k{LEFT}{ENTER}5000{ENTER}500{ENTER}{SPACE}k";
  std::string keys = "xNN2";
  keys += "D";                                    // turn 1
  keys += "D" + terranLaunch + "D" + "D";         // production, launch, landing
  keys += "D" + gorreanLaunch + "D" + "k" + "D";  // the capture of "552"
  for (int turn = 2; turn <= 9; ++turn)
    keys +=
        "D"
        "DDD"
        "DDD";
  keys +=
      "D"
      "DD"
      "kkk";  // turn 10: arrival, elimination, victory
  keys +=
      "D"
      "DD";  // turn 11: the victory again, its key never pressed

  auto run =
      RunGame({.keys = keys, .clock = "21:04:33.17", .extraArgs = {"--screenshot", "victory.png"}});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  const Messages& m = run.messages;
  ASSERT_GE(m.size(), 5u);
  EXPECT_EQ(std::count(m.begin(), m.end(), "MOTHERSHIP GORREA I CAPTURED PLANET AT SECTOR 552"), 1);
  EXPECT_EQ(std::count(m.begin(), m.end(), "MOTHERSHIP TERRA I CAPTURED PLANET AT SECTOR 553"), 1);
  EXPECT_EQ(std::count(m.begin(), m.end(), "THE GORREAN PLAYER HAS BEEN ELIMINATED!"), 1);
  EXPECT_EQ(std::count(m.begin(), m.end(), kTerranVictory), 2);
  EXPECT_EQ(m.back(), kTerranVictory);

  const DecodedSave save = run.Save();
  EXPECT_EQ(save.TurnNumber, 11);
  EXPECT_EQ(save.PlayerStatus[1], 'a');
  EXPECT_EQ(save.PlayerStatus[2], 'x');
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) EXPECT_EQ(save.Sectors[r][c][l].Owner, 't');

  // The last picture: every sector in the Terran colour, the Terran message strip.
  Shot shot;
  ASSERT_TRUE(ReadPng((run.dir / "victory.png").string(), shot.image));
  ASSERT_EQ(shot.image.width, kScreenWidth);
  ASSERT_EQ(shot.image.height, kScreenHeight);
  const Picture shown = shot.Indices();
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        const ScreenPoint p = SectorScreenPos(MakeCoord(r, c, l));
        EXPECT_EQ(shown(p.x, p.y), kLightBlue) << r << c << l;
      }
  ExpectPixels(shown, {{10, 463, kBlue, "the Terran message strip"}});
  ExpectAreas(shown, {{7, 467, 630, 467, kWhite, MoreThan(100), "the victory message"}});
}

}  // namespace
}  // namespace zeno
