// The game on the test machine: no window, no audio device, virtual time.
#include <iostream>
#include <string>
#include <vector>

#include "host/headless/headless_runner.h"
#include "host/headless/runner_options.h"

int main(int argc, char** argv) {
  zeno::RunnerOptions options;
  if (const std::optional<int> stop = zeno::ParseRunnerCommandLine(
          std::vector<std::string>(argv + 1, argv + argc), options, std::cout, std::cerr))
    return *stop;
  return zeno::RunHeadless(options);
}
