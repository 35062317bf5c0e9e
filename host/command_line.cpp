#include "host/command_line.h"

#include <getopt.h>

#include <string_view>
#include <utility>

#include "host/program_version.h"

namespace zeno {

namespace {

// Why getopt_long refused `typed`, a word beginning with "-": a known long
// option given a value it does not take, an abbreviation of several, or an
// option unknown.
std::string Refusal(const std::string& typed, std::span<const OptionDefinition> definitions) {
  if (!typed.starts_with("--")) return "unknown option " + typed;
  const std::string_view name = std::string_view(typed).substr(2, typed.find('=') - 2);
  std::vector<const OptionDefinition*> matches;
  for (const OptionDefinition& definition : definitions) {
    const std::string_view full = definition.name;
    if (full == name) {
      matches = {&definition};
      break;
    }
    if (!name.empty() && full.starts_with(name)) matches.push_back(&definition);
  }
  if (matches.size() > 1) return "ambiguous option " + typed;
  if (matches.size() == 1 && !matches.front()->takesValue && typed.find('=') != std::string::npos)
    return typed + ": --" + matches.front()->name + " takes no value";
  return "unknown option " + typed;
}

// "+": stop at the first argument that is not an option; ":": report a
// missing value apart from an unknown option. The short forms are the help's
// and the version's, as most programs have them.
constexpr char kShortOptions[] = "+:hV";
constexpr std::pair<int, std::string_view> kShortForms[] = {{'h', "help"}, {'V', "version"}};

// The option a short form stands for, as its index in the table.
std::optional<size_t> ShortFormOf(int found, std::span<const OptionDefinition> definitions) {
  for (const auto& [letter, name] : kShortForms) {
    if (found != letter) continue;
    for (size_t i = 0; i < definitions.size(); ++i)
      if (definitions[i].name == name) return i;
  }
  return std::nullopt;
}

// The options of `args` in the order given; false with a message for an
// unknown option, a missing or unwanted value, or an argument that is not an
// option.
bool ReadOptions(const std::vector<std::string>& args,
                 std::span<const OptionDefinition> definitions, std::vector<OptionUse>& uses,
                 std::string& error) {
  std::vector<option> table;
  for (size_t i = 0; i < definitions.size(); ++i)
    table.push_back({definitions[i].name,
                     definitions[i].takesValue ? required_argument : no_argument, nullptr,
                     static_cast<int>(i) + 1});
  table.push_back({nullptr, 0, nullptr, 0});

  // getopt_long may permute argv, so it gets copies; argv[0] stands for the program.
  std::vector<std::string> words{"program"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  // Errors are worded here.
  opterr = 0;
  optind = 0;  // a fresh scan, as glibc defines it
  uses.clear();
  for (;;) {
    // The word getopt_long reads next: a group of short options keeps optind
    // on its word until the group ends, so this names the word typed even
    // then (glibc sets optind to 1 on the fresh scan's first call).
    const int at = optind == 0 ? 1 : optind;
    int found = getopt_long(argc, argv.data(), kShortOptions, table.data(), nullptr);
    if (found == -1) break;
    if (const std::optional<size_t> named = ShortFormOf(found, definitions))
      found = int(*named) + 1;
    const std::string typed = at < argc ? words[static_cast<size_t>(at)] : std::string();
    if (found == ':') {
      error = "missing value after " + typed;
      return false;
    }
    if (found == '?') {
      error = Refusal(typed, definitions);
      return false;
    }
    uses.push_back({static_cast<size_t>(found - 1), optarg != nullptr ? optarg : ""});
  }
  if (optind < argc) {
    error = "unexpected argument " + std::string(argv[optind]);
    return false;
  }
  return true;
}

int WrittenStatus(std::ostream& out) {
  out.flush();
  return out ? 0 : 1;
}

}  // namespace

std::optional<int> ReadCommandLine(const CommandLine& line, const std::vector<std::string>& args,
                                   const ApplyOption& apply, std::ostream& out, std::ostream& err) {
  std::vector<OptionUse> uses;
  std::string error;
  if (ReadOptions(args, line.options, uses, error)) {
    for (const OptionUse& use : uses) {
      const std::string_view name = line.options[use.option].name;
      if (name == "help") {
        out << line.usage << line.help;
        return WrittenStatus(out);
      }
      if (name == "version") {
        out << line.program << " " << kProgramVersion << "\n";
        return WrittenStatus(out);
      }
      error = apply(use);
      if (!error.empty()) break;
    }
  }
  if (error.empty()) return std::nullopt;
  err << line.program << ": " << error << "\n" << line.usage;
  return 2;
}

}  // namespace zeno
