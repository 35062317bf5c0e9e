// ZENOSPHERE on the real machine: a full-screen window (or a window, when
// asked), the keyboard, the sound card as the PC speaker, and Zenos.prn as the
// printer.
#include <iostream>
#include <string>
#include <vector>

#include "game/program.h"
#include "host/game_options.h"
#include "host/sdl/sdl_host.h"

int main(int argc, char** argv) {
  zeno::WindowOptions window;
  zeno::ComputerSeats computer;
  if (const std::optional<int> stop = zeno::ParseGameCommandLine(
          std::vector<std::string>(argv + 1, argv + argc), window, computer, std::cout, std::cerr))
    return *stop;
  zeno::SdlHost host(window);
  return zeno::RunProgram(host, computer);
}
