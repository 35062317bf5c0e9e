/*
 * Turns script text into key codes, each with the delay before it, in a single pass. A plain
 * character becomes a key at once, while a name in braces is looked up, read as a code or added to
 * the pending delay. The next key pushed takes that delay and resets it. The first error stops the
 * pass with a message, and the keys read so far stay in the result, so `error` has to be looked at
 * before `keys` is used.
 */
#include "host/headless/key_script.h"

#include <charconv>
#include <map>

namespace zeno {

namespace {

struct NamedKey {
  bool extended;
  uint8_t code;
};

const std::map<std::string, NamedKey, std::less<>>& NamedKeys() {
  static const std::map<std::string, NamedKey, std::less<>> keys = [] {
    std::map<std::string, NamedKey, std::less<>> k = {
        {"ENTER", {false, 13}}, {"ESC", {false, 27}},   {"BS", {false, 8}},
        {"TAB", {false, 9}},    {"SPACE", {false, 32}}, {"LBRACE", {false, '{'}},
        {"UP", {true, 72}},     {"DOWN", {true, 80}},   {"LEFT", {true, 75}},
        {"RIGHT", {true, 77}},  {"HOME", {true, 71}},   {"END", {true, 79}},
        {"PGUP", {true, 73}},   {"PGDN", {true, 81}},   {"INS", {true, 82}},
        {"DEL", {true, 83}},
    };
    for (int f = 1; f <= 10; ++f) {
      std::string name(1, 'F');
      name += std::to_string(f);
      // F1 gives 59 and F10 gives 68.
      k[name] = {true, static_cast<uint8_t>(58 + f)};
    }
    return k;
  }();
  return keys;
}

std::optional<uint32_t> ParseNumber(std::string_view text, uint32_t max) {
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so "12x" is caught by comparing
  // `end`; a number too large for 32 bits comes back in `ec`.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value > max)
    return std::nullopt;
  return value;
}

// "what {NAME}", built by appending (joined with + GCC 12 warns falsely at -O3).
std::string Complaint(std::string_view what, std::string_view name) {
  std::string text(what);
  text.append(" {").append(name).append("}");
  return text;
}

}  // namespace

KeyScriptResult ParseKeyScript(std::string_view script) {
  KeyScriptResult result;
  // Added up wide, and checked before a key takes them.
  uint64_t pendingDelay = 0;
  uint64_t totalWait = 0;
  auto push = [&](uint8_t code) {
    result.keys.push_back({code, static_cast<uint32_t>(pendingDelay)});
    pendingDelay = 0;
  };
  for (size_t i = 0; i < script.size(); ++i) {
    char ch = script[i];
    if (ch == '\n' || ch == '\r') continue;
    if (ch != '{') {
      push(static_cast<uint8_t>(ch));
      continue;
    }
    size_t close = script.find('}', i);
    if (close == std::string_view::npos) {
      result.error = "unterminated '{' at offset " + std::to_string(i);
      return result;
    }
    std::string_view name = script.substr(i + 1, close - i - 1);
    // The loop's increment then steps past the closing brace. The offsets in the messages below
    // are that brace's.
    i = close;
    if (auto it = NamedKeys().find(name); it != NamedKeys().end()) {
      // An extended key arrives as two codes: {UP} gives 0 and then 72. The 0 takes the pending
      // delay, so the 72 follows it without a wait.
      if (it->second.extended) push(0);
      push(it->second.code);
    } else if (name.starts_with("CODE ")) {
      auto code = ParseNumber(name.substr(5), 255);
      if (!code) {
        result.error = Complaint("bad {CODE n}:", name);
        return result;
      }
      push(static_cast<uint8_t>(*code));
    } else if (name.starts_with("WAIT ")) {
      auto ms = ParseNumber(name.substr(5), kMaxKeyDelayMs);
      if (!ms) {
        result.error = Complaint("bad {WAIT n}:", name);
        return result;
      }
      // Neither sum can wrap: a single wait fits in 32 bits, and both 64-bit sums are checked
      // before another is added.
      pendingDelay += *ms;
      totalWait += *ms;
      if (pendingDelay > kMaxKeyDelayMs) {
        result.error = "the waits before one key add up to more than " +
                       std::to_string(kMaxKeyDelayMs) + " ms at offset " + std::to_string(i);
        return result;
      }
      if (totalWait > kMaxScriptWaitMs) {
        result.error = "the waits of the script add up to more than " +
                       std::to_string(kMaxScriptWaitMs) + " ms at offset " + std::to_string(i);
        return result;
      }
    } else {
      result.error = Complaint("unknown key name", name);
      return result;
    }
  }
  // A final {WAIT 0} passes, since it leaves nothing pending.
  if (pendingDelay != 0) {
    result.error = "{WAIT n} at the end of the script has no key to delay";
    return result;
  }
  return result;
}

}  // namespace zeno
