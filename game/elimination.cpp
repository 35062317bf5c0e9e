/*
 * Shows what a captured home sector and a won war bring about, on the map, on the message line and
 * in sound. Both entry points first let a rules call change Game, and return early when it reports
 * nothing to show. They take Game.CurrentPlayer as the conqueror or winner, so they must run while
 * the capturing player's turn is still on.
 */
#include "game/elimination.h"

#include <string>
#include <string_view>

#include "core/dialog.h"
#include "core/elimination_rules.h"
#include "core/sound_setting.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

constexpr uint16_t kEliminationPauseMs = 2500;

// The hand-over drawn and the elimination announced, with the conqueror's
// anthem when the sound is on.
void ShowElimination(const HomeFall& fall) {
  const int winner = Game.CurrentPlayer;
  if (SoundOn()) WaitMs(kEliminationPauseMs);
  for (SectorCoord sector : fall.handedOver) DrawSectorDot(sector);

  DrawBanner();
  // A loser of 0 stands for no player, so RaceOf is not asked about it and the word stays empty.
  const std::string_view word =
      fall.loser != 0 ? RaceOf(fall.loser).playerWord : std::string_view{};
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

}  // namespace

void CheckHomeCaptured(SectorCoord sector, char previousOwner) {
  const HomeFall fall = ResolveHomeCapture(Game, sector, previousOwner);
  if (!fall.markRemoved) return;
  SetColor(kBlack);
  // A home mark can go without a race ending; 0 means that nobody was eliminated.
  if (fall.eliminated == 0) return;
  // The eliminated race's ships stop where they are and leave the panel.
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
    ClearShipBoxes(fall.eliminated, slot);
    LightWarpGauge(fall.eliminated, slot);
  }
  DrawHomeRing(sector);
  ShowElimination(fall);
}

void CheckVictory() {
  if (!ClaimVictory(Game)) return;
  const int winner = Game.CurrentPlayer;
  ForEachSectorInStepOrder(Game, [](const Sector& s) { DrawSectorDot(s.Coord()); });
  DrawBanner();
  DialogScope dialog(Dialog::Victory);
  ShowMessage(RaceOf(winner).victoryMessage);
  if (SoundOn())
    IntroTheme();
  else
    WaitForKey();
  SilenceSpeaker();
  // LandingPhase tests LastKey right after this check: the 'D' makes it return without opening the
  // landing menu.
  Game.LastKey = 'D';
}

}  // namespace zeno
