// The game on the test machine: no window, no audio device, virtual time.
#include <iostream>
#include <string>
#include <vector>

#include "host/headless_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zeno::RunnerOptions options;
  std::string error;
  if (!zeno::ParseRunnerArgs(args, options, error)) {
    std::cerr
        << "zenosphere-headless: " << error << "\n"
        << "usage: zenosphere-headless [--keys TEXT] [--keys-file FILE] [--clock HH:MM:SS.cc]\n"
           "         [--screenshot FILE] [--speaker-log FILE] [--state-out FILE] [--trace FILE]\n";
    return 2;
  }
  return zeno::RunHeadless(options);
}
