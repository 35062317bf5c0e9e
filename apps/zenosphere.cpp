// ZENOSPHERE on the real machine: a full-screen window, the keyboard, the
// sound card as the PC speaker, and Zenos.prn as the printer.
#include "game/program.h"
#include "host/sdl_host.h"

int main() {
  zeno::SdlHost host;
  return zeno::RunProgram(host);
}
