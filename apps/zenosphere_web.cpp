// ZENOSPHERE in a browser: the page's canvas, keys and sound, and the
// browser's storage for the saved game.
#include "game/program.h"
#include "host/web/web_host.h"

int main() {
  zeno::WebHost host;
  const int code = zeno::RunProgram(host);
  host.ProgramEnded();
  return code;
}
