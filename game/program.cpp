#include "game/program.h"

#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "game/turn.h"
#include "sound/note_player.h"
#include "ui/display.h"
#include "ui/fonts.h"

namespace zeno {

namespace {

[[noreturn]] void FailStartUp(const std::string& line, int code) {
  ConsoleLine(line);
  throw ProgramExit{code};
}

void StartUp() {
  // The driver is built in; the fonts are converted into the program. A font
  // without its tables is reported by its name.
  for (auto [font, name] :
       {std::pair{TextFont::SansSerif, "SansSerif"}, {TextFont::Small, "Small"}})
    if (!FontReady(font)) {
      ConsoleLine("");
      FailStartUp(std::string(name) + " font : font data missing", 1);
    }
  StartSoundServices();
  // The printer channel is the host's and opens on its first write.
  if (auto error = OpenDisplay()) FailStartUp("Graphics Error : " + *error, 0);
  RunIntro();
  OpenGraphicsScreen();
  SetGamePalette();
  SeedRandom(HundredthsSinceMidnight());
  SetTextJustify(HJustify::Centre, VJustify::Centre);
}

}  // namespace

int RunProgram(Host& host) {
  BindHost(&host);
  try {
    StartUp();
    while (!SetUpScreen()) {
    }
    for (;;) PlayTurn();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace zeno
