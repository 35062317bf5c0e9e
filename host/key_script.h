// The headless runner's key scripts: every character is one key press of its
// code (line breaks ignored), with {NAME} for special keys and {WAIT n} for a
// key that arrives n virtual milliseconds after the previous key was taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeno {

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
