#include "game/elimination.h"

#include <string>
#include <string_view>

#include "core/counts.h"
#include "core/dialog.h"
#include "core/sound_setting.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

constexpr uint16_t kEliminationPauseMs = 2500;

// The eliminated race's ships stop where they are and leave the panel.
void GroundFleet(int player) {
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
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
      Game.PlayerStatus[victim] = kPlayerEliminated;
      DrawHomeRing(sector);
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
    ForEachSectorInStepOrder(Game, [&](Sector& s) {
      if (s.Owner != victim) return;
      s.Owner = OwnerCode(winner);
      RaisePlanetCount(winner);
      DrawSectorDot(s.Coord());
    });
  }

  DrawBanner();
  const std::string_view word = loser != 0 ? RaceOf(loser).playerWord : std::string_view{};
  ShowMessage("THE " + std::string(word) + " PLAYER HAS BEEN ELIMINATED!");
  if (SoundOn()) {
    WaitMs(kEliminationPauseMs);
    ShowMessage(RaceOf(winner).anthemAnnouncement);
    PlayRaceAnthem(winner);
  } else {
    WaitForKey();
  }
  SilenceSpeaker();
}

void CheckVictory() {
  int alive = 0;
  for (int p = 1; p <= Game.PlayerCount; ++p) alive += Game.PlayerStatus[p] == kPlayerAlive;
  if (alive != 1) return;

  const int winner = Game.CurrentPlayer;
  ForEachSectorInStepOrder(Game, [&](Sector& s) {
    s.Owner = OwnerCode(winner);
    DrawSectorDot(s.Coord());
  });
  DrawBanner();
  DialogScope dialog(Dialog::Victory);
  ShowMessage(RaceOf(winner).victoryMessage);
  if (SoundOn())
    IntroTheme();
  else
    WaitForKey();
  SilenceSpeaker();
  Game.LastKey = 'D';
}

}  // namespace zeno
