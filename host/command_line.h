// Reading a program's long options with getopt_long: "--name VALUE",
// "--name=VALUE" and unique abbreviations of the names; --help and --version
// answered for every program alike.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace zeno {

struct OptionDefinition {
  const char* name;  // without the dashes
  bool takesValue;
};

struct OptionUse {
  size_t option;  // index into the table of options
  std::string value;
};

struct CommandLine {
  const char* program;  // as it names itself in messages and its version
  const char* usage;    // "usage: ..." lines
  const char* help;     // what --help prints after the usage
  // Every option, "help" and "version" among them.
  std::span<const OptionDefinition> options;
};

// Gives an error message for an option it refuses, or "".
using ApplyOption = std::function<std::string(const OptionUse&)>;

// Reads `args` (the arguments after the program's name) and hands every
// option but --help and --version to `apply`, in the order given. Gives
// nothing when the program should go on; otherwise the exit status to stop
// with at once: 0 after the help or the version (to `out`; 1 if that could not
// be written), 2 after an error and the usage (to `err`) for an unknown option,
// a missing or unwanted value, an argument that is not an option, or an
// option `apply` refused.
std::optional<int> ReadCommandLine(const CommandLine& line, const std::vector<std::string>& args,
                                   const ApplyOption& apply, std::ostream& out, std::ostream& err);

}  // namespace zeno
