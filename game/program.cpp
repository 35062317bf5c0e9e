#include "game/program.h"

#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "draw/fonts.h"
#include "game/turn.h"
#include "screen/display.h"
#include "sound/note_player.h"

namespace zeno {

namespace {

[[noreturn]] void FailStartUp(const std::string& line) {
  ConsoleErrorLine(line);
  throw ProgramExit{1};
}

void StartUp() {
  // The driver is built in; the fonts are converted into the program. A font
  // without its tables is reported by its name.
  for (auto [font, name] :
       {std::pair{TextFont::SansSerif, "SansSerif"}, {TextFont::Small, "Small"}})
    if (!FontReady(font)) {
      ConsoleErrorLine("");
      FailStartUp(std::string(name) + " font : font data missing");
    }
  // The window opens first and shows the intro at once: the sound services
  // measure their delay while it shows (for three seconds or more), and a key
  // pressed meanwhile stays buffered for the intro's wait. A window that
  // cannot open is a failure, and ends the program with status 1.
  if (auto error = OpenDisplay()) FailStartUp("Graphics Error : " + *error);
  ShowIntro();
  StartSoundServices();
  // The printer channel is the host's and opens on its first write.
  WaitUntilKeyWaiting();
  OpenGraphicsScreen();
  SetGamePalette();
  SeedRandom(HundredthsSinceMidnight());
  SetTextJustify(HJustify::Centre, VJustify::Centre);
}

}  // namespace

int RunProgram(Host& host, const ComputerSeats& computer) {
  BindHost(&host);
  const ComputerAtTheKeyboard computerPlayers(computer);
  try {
    StartUp();
    while (!SetUpScreen()) {
    }
    SetGameInProgress(true);
    for (;;) PlayTurn();
  } catch (const ProgramExit& exit) {
    if (exit.playerQuit) {
      CloseDisplay();
      ConsoleLine("Thanks for Playing ZENOSPHERE!");
    }
    return exit.code;
  }
}

}  // namespace zeno
