// The SDL host's quit question: a close request during a game asks first;
// the program then ends as the window said.
#include <string>

#include "host/sdl/sdl_host.h"

namespace zeno {

namespace {

// The question a close request asks while a game is in progress. Enter
// answers it (quit), Escape backs out, as in any confirmation.
constexpr char kQuitTitle[] = "Quit ZENOSPHERE?";
constexpr char kQuitText[] = "Play since the last save will be lost.";
constexpr char kKeepPlaying[] = "Keep playing";
constexpr char kQuit[] = "Quit";
enum QuitChoice { kChoseKeepPlaying, kChoseQuit };

}  // namespace

// Before a game exists there is nothing to lose: the program quits at once.
// During a game the players are asked, since play since their last save would
// be lost; "Keep playing" goes back to exactly where they were.
void SdlHost::OnCloseRequest() {
  if (ending_ != Ending::None || WindowLost()) return;
  if (!gameInProgress_ || AskToQuit()) ending_ = Ending::PlayerQuit;
}

bool SdlHost::AskToQuit() {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kChoseKeepPlaying, kKeepPlaying},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kChoseQuit, kQuit},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               window_,
                               kQuitTitle,
                               kQuitText,
                               SDL_arraysize(buttons),
                               buttons,
                               nullptr};
  // The speaker holds no note while the question waits.
  speaker_.SetTone(0, SteadyMicros());
  clock_.Stop();
  int choice = kChoseKeepPlaying;
  if (SDL_ShowMessageBox(&box, &choice) != 0) {
    ConsoleLine("The question to quit cannot be shown (" + std::string(SDL_GetError()) +
                "): quit with X in the game-phase menu.");
    choice = kChoseKeepPlaying;
  }
  if (choice == kChoseQuit) return true;
  // Keys typed while the question showed were meant for it.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  speaker_.SetTone(toneHz_, SteadyMicros());
  Redraw();
  return false;
}

void SdlHost::ThrowIfQuit() {
  WindowLost();
  switch (ending_) {
    case Ending::None:
      return;
    case Ending::PlayerQuit:
      throw ProgramExit{.code = 0, .playerQuit = true};
    case Ending::Stop:
      throw ProgramExit{.code = 0};
  }
}

}  // namespace zeno
