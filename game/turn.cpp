/*
 * Drives the game from the set-up questions through turn after turn. PlayTurn repeats the
 * game-phase menu until 'D', starts the turn, and then takes the players who have a turn through
 * their phases one after another. Game.CurrentPlayer is 0 during set-up and in the menu, and must
 * hold the player's number before that player's phases run. Quitting throws ProgramExit, which
 * RunProgram catches to end the endless turn loop.
 */
#include "game/turn.h"

#include "core/dialog.h"
#include "core/game_state.h"
#include "core/new_game_rules.h"
#include "core/turn_order_rules.h"
#include "core/voyage_rules.h"
#include "game/new_game.h"
#include "game/phases.h"
#include "persist/saved_game.h"
#include "screen/display.h"
#include "sound/tunes.h"

namespace zeno {

namespace {

// Y answers yes; any other key no. The key is kept in LastKey.
bool AskYes(std::string_view question) {
  ShowMessage(question);
  Game.LastKey = UpperCase(ReadKey());
  return Game.LastKey == 'Y';
}

void ConfirmQuit() {
  // The exception unwinds the open dialogs on its way to RunProgram, which says goodbye and
  // returns the code 0.
  if (AskYes("QUIT GAME?")) throw ProgramExit{.code = 0, .playerQuit = true};
}

// A refused player count: the notice stays until a key is waiting, then the
// screen is cleared and the set-up starts over with that key.
void RefusePlayerCount(std::string_view notice) {
  DrawSetUpPrompt(155, notice);
  // The key is awaited but not read: the ReadKey at the start of SetUpScreen takes it when the
  // caller tries again.
  WaitUntilKeyWaiting();
  ClearScreen();
}

void StartNewGame() {
  SetColor(kWhite);
  DrawGalaxyScreen();
  // Relies on a PlayerCount that AskSetUpQuestions has already checked to be 2 to 4.
  GenerateGalaxy();
  CreateMotherships();
  StartPlayers(Game);
}

}  // namespace

void DrawSetUpPrompt(int y, std::string_view text) {
  DrawText(319, y, text);
}

void DrawSetUpTitle() {
  SetColor(kWhite);
  SetTextStyle(TextFont::SansSerif, 4);
  SetFillColor(kBlack);
  DrawBar(5, 5, 633, 474);
  SetTextRatio(3, 1, 5, 2);
  DrawText(319, 40, "ZENOSPHERE!");
  SetTextStyle(TextFont::SansSerif, 3);
  SetTextRatio(1, 1, 1, 1);
  DrawText(319, 94, "Version 1.0");
}

namespace {

// What the set-up questions came to.
enum class SetUpAnswer { Game, Refused, RestoreFailed };

// A refused player count goes back to SetUpScreen's caller, which starts over; a failed restore
// makes SetUpScreen put the questions again itself.
SetUpAnswer AskSetUpQuestions() {
  DrawSetUpTitle();
  SetTextStyle(TextFont::Small, 4);
  SetColor(kYellow);
  Game.LastKey = kNoCommandKey;

  DrawSetUpPrompt(125, "WOULD YOU LIKE SOUND? [Y/N]");
  Game.LastKey = UpperCase(ReadKey());
  if (Game.LastKey == 'Y') {
    Game.SoundFlag = 'y';
    // Drawn before the theme starts, so the next question is already on the screen while the music
    // plays; the answer is read further down.
    DrawSetUpPrompt(135, "RESTORE SAVED GAME? [Y/N]");
    IntroTheme();
    SilenceSpeaker();
  } else {
    Game.SoundFlag = 'n';
    SilenceSpeaker();
    DrawSetUpPrompt(135, "RESTORE SAVED GAME? [Y/N]");
  }

  Game.LastKey = UpperCase(ReadKey());
  if (Game.LastKey == 'Y') return RestoreGame() ? SetUpAnswer::Game : SetUpAnswer::RestoreFailed;

  DrawSetUpPrompt(145, "ENTER NUMBER OF PLAYERS (2-4): ");
  Game.LastKey = static_cast<uint8_t>(ReadKey());
  if (Game.LastKey < '0' || Game.LastKey > '9') {
    Game.PlayerCount = 0;
    RefusePlayerCount("ENTER NUMBER (2-4)");
    return SetUpAnswer::Refused;
  }
  Game.PlayerCount = static_cast<uint8_t>(Game.LastKey - '0');
  // The digits 0, 1 and 5 to 9 pass the check above and are refused here: '3' gives 3 and goes on,
  // '7' gives 7 and does not.
  if (Game.PlayerCount < 2 || Game.PlayerCount > 4) {
    RefusePlayerCount("Zenosphere Allows 2 to 4 Players");
    return SetUpAnswer::Refused;
  }
  StartNewGame();
  return SetUpAnswer::Game;
}

}  // namespace

bool SetUpScreen() {
  DialogScope dialog(Dialog::None);
  Game.SoundFlag = 'n';
  // Takes the key that StartUp or RefusePlayerCount waited for without reading, which would
  // otherwise answer the sound question.
  Game.LastKey = UpperCase(ReadKey());
  Game.CurrentPlayer = 0;
  // A failed restore is told on the message line; the key that clears it
  // brings the questions back at once.
  SetUpAnswer answer = AskSetUpQuestions();
  while (answer == SetUpAnswer::RestoreFailed) answer = AskSetUpQuestions();
  return answer == SetUpAnswer::Game;
}

// Shows the menu and acts on one choice; PlayTurn calls it again until LastKey is 'D'.
void GamePhaseMenu() {
  DialogScope dialog(Dialog::GameMenu);
  Game.CurrentPlayer = 0;
  DrawBanner();
  DrawTurnBox();
  ClearMessageLine();
  SetColor(kWhite);
  SetTextStyle(TextFont::Small, 0);

  ShowMessage("GAME PHASE:  E[X]IT  [N]EW GAME  [R]ESTORE  [S]AVE  [T]OGGLE SOUND  [D]ONE");
  Game.LastKey = UpperCase(ReadKey());
  switch (Game.LastKey) {
    case 'N':
      if (AskYes("NEW GAME?")) {
        // SetUpScreen returns false after a refused player count, so it is repeated until a game
        // has been started or restored.
        while (!SetUpScreen()) {
        }
      }
      break;
    case 'S':
      // Quitting is offered after a successful save; if the save fails, the player simply comes
      // back to the menu.
      if (SaveGame()) {
        ShowMessage("GAME HAS BEEN SAVED");
        WaitForKey();
        ConfirmQuit();
      }
      break;
    case 'R':
      if (AskYes("RESTORE SAVED GAME?")) RestoreGame();
      break;
    case 'T':
      if (Game.SoundFlag == 'n') {
        Game.SoundFlag = 'y';
        ShowMessageAndWait("SOUND IS ON");
      } else {
        Game.SoundFlag = 'n';
        ShowMessageAndWait("SOUND IS OFF");
      }
      break;
    case 'X':
      ConfirmQuit();
      break;
    default:
      break;
  }
}

void AdvanceWarpTurns() {
  // AdvanceWarp changes the voyages and returns the slots whose gauges then have to be lit.
  for (int slot : AdvanceWarp(Game, Game.CurrentPlayer)) LightWarpGauge(Game.CurrentPlayer, slot);
}

void PlayTurn() {
  do {
    GamePhaseMenu();
  } while (Game.LastKey != 'D');

  SetTextStyle(TextFont::Small, 4);
  SetColor(kWhite);
  StartTurn(Game);

  for (int p = 1; p <= Game.PlayerCount; ++p) {
    // Asked as the loop reaches each player, so what earlier players did this turn is taken into
    // account.
    if (!TakesATurn(Game, p)) continue;
    Game.CurrentPlayer = static_cast<uint8_t>(p);
    PlayCurrentPlayerTurn();
  }
}

// The order matters: warp turns advance before the launch phase, so a ship launched now keeps its
// WarpTurn of 1 until its player's next turn. Landing comes last, and with it the victory check.
void PlayCurrentPlayerTurn() {
  BeginPlayerTurn();
  DrawTurnBox();
  RebellionCheck();
  ClearMessageLine();
  AdvanceWarpTurns();
  ProductionPhase();
  LaunchPhase();
  LandingPhase();
}

}  // namespace zeno
