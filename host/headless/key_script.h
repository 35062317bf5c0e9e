// The headless runner's key scripts: every character is one key press of its
// code (line breaks ignored), with {NAME} for special keys and {WAIT n} for a
// key that arrives n virtual milliseconds after the previous key was taken.
// The waits before one key add up to at most kMaxKeyDelayMs, and all the
// waits of a script to at most kMaxScriptWaitMs, so that the virtual clock
// never wraps; a script beyond either is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeno {

constexpr uint32_t kMaxKeyDelayMs = 0xffffffffu;
constexpr uint64_t kMaxScriptWaitMs = uint64_t{1} << 50;  // some 35,000 years

struct ScriptedKey {
  uint8_t code = 0;
  uint32_t delayMs = 0;  // after the previous key was taken (after start for the first)
  bool operator==(const ScriptedKey&) const = default;
};

struct KeyScriptResult {
  std::vector<ScriptedKey> keys;
  std::string error;  // empty when the script is well formed
};

KeyScriptResult ParseKeyScript(std::string_view script);

}  // namespace zeno
