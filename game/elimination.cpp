#include "game/elimination.h"

#include <string>
#include <string_view>

#include "core/counts.h"
#include "core/sound_setting.h"
#include "sound/tunes.h"
#include "ui/display.h"

namespace zeno {

namespace {

constexpr uint16_t kEliminationPauseMs = 2500;

// By player 1..4.
constexpr std::string_view kRaceWords[kMaxPlayers] = {"TERRAN", "GORREAN", "ORION", "CENTAURI"};
constexpr std::string_view kVictoryMessages[kMaxPlayers] = {
    "THE TERRAN FEDERATION HAS MADE THE GALAXY SAFE FOR ALL HUMANOIDKIND!",
    "HAIL IMMORTAL EMPEROR GORRE!  SUPREME RULER OF THE GALAXY!",
    "ORION IS VICTORIOUS! LET FREEDOM RING THROUGHOUT THE GALAXY!",
    "KRUUTCH NNARIDEO DEELIXURE SSLOWARBBLE IX VERADA NICTO!",
};
constexpr std::string_view kAnthemAnnouncements[kMaxPlayers] = {
    "PLEASE RISE FOR THE TERRAN FEDERATION GALACTIC ANTHEM!",
    "WEAKLINGS! YOU WILL KNEEL FOR THE GORREAN BATTLE THEME!",
    "AHOY, MATES! TIP A GLASS TO THE ORION FREEWORLDS JIG!",
    "CITIZENS OF THE GALAXY...WE WILL NOW GNERGRAK YEEEGLOX.",
};

// The living player whose starting home is this sector, or 0.
int LivingPlayerAtHome(SectorCoord sector) {
  for (int p = 1; p <= Game.PlayerCount; ++p)
    if (HomeSectorOf(Game.PlayerCount, p) == sector && Game.PlayerStatus[p] == 'a') return p;
  return 0;
}

// The eliminated race's ships stop where they are and leave the panel.
void GroundFleet(int player) {
  for (int slot = 1; slot <= 3; ++slot) {
    Game.Ships[player][slot].WarpTurn = 0;
    ClearShipBoxes(player, slot);
    LightWarpGauge(player, slot);
  }
}

}  // namespace

void CheckHomeCaptured(SectorCoord sector, char previousOwner) {
  Sector& home = Game.SectorAt(sector);
  if (home.HomeMark != kNeutral && Game.HomeCaptured == 1) {
    home.HomeMark = kNeutral;
    SetColor(kBlack);
    const int victim = LivingPlayerAtHome(sector);
    // A player never eliminates itself, even in a game restored with a
    // home mark on a sector its race does not hold.
    if (victim != 0 && victim != Game.CurrentPlayer) {
      GroundFleet(victim);
      Game.PlayerStatus[victim] = 'x';
      DrawHomeRing(sector.Row, sector.Column, sector.Level);
      EliminatePlayer(previousOwner);
    }
  }
  Game.HomeCaptured = 0;
}

void EliminatePlayer(char victim) {
  const int loser = PlayerOfOwner(victim);
  const int winner = Game.CurrentPlayer;
  if (SoundOn()) WaitMs(kEliminationPauseMs);

  if (loser != 0) {
    ForEachSectorInStepOrder([&](Sector& s) {
      if (s.Owner != victim) return;
      s.Owner = OwnerCode(winner);
      RaisePlanetCount(winner);
      DrawSectorDot(s.Row, s.Column, s.Level);
    });
  }

  DrawBanner();
  const std::string_view word = loser != 0 ? kRaceWords[loser - 1] : std::string_view{};
  ShowMessage("THE " + std::string(word) + " PLAYER HAS BEEN ELIMINATED!");
  if (SoundOn()) {
    WaitMs(kEliminationPauseMs);
    ShowMessage(kAnthemAnnouncements[winner - 1]);
    PlayRaceAnthem(winner);
  } else {
    WaitForKey();
  }
  SilenceSpeaker();
}

void CheckVictory() {
  int alive = 0;
  for (int p = 1; p <= Game.PlayerCount; ++p) alive += Game.PlayerStatus[p] == 'a';
  if (alive != 1) return;

  const int winner = Game.CurrentPlayer;
  ForEachSectorInStepOrder([&](Sector& s) {
    s.Owner = OwnerCode(winner);
    DrawSectorDot(s.Row, s.Column, s.Level);
  });
  DrawBanner();
  ShowMessage(kVictoryMessages[winner - 1]);
  if (SoundOn())
    IntroTheme();
  else
    WaitForKey();
  SilenceSpeaker();
  Game.LastKey = 'D';
}

}  // namespace zeno
