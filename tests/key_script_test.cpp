/*
 * Feeds script texts to ParseKeyScript and compares the resulting key codes and delays, or checks
 * that an error is reported. A delay belongs to the key after it, and limits hold both for one
 * key's delay and for the waits of a whole script.
 */
#include "host/headless/key_script.h"

#include <gtest/gtest.h>

namespace zeno {
namespace {

// Codes are given as int so that characters and numbers mix in one list; each must fit in 0 to 255
// or the cast would change it.
std::vector<ScriptedKey> Keys(std::initializer_list<std::pair<int, uint32_t>> list) {
  std::vector<ScriptedKey> keys;
  for (auto [code, delay] : list) keys.push_back({static_cast<uint8_t>(code), delay});
  return keys;
}

TEST(KeyScript, PlainCharactersNamedKeysAndWaits) {
  struct Case {
    const char* script;
    std::vector<ScriptedKey> keys;
  };
  // Line breaks yield no key. Arrow, editing and function keys yield 0 and then a second code,
  // with any delay on the 0. Waits before one key add up: 1 and 2 give 3.
  const Case cases[] = {
      {"xN\nN2", Keys({{'x', 0}, {'N', 0}, {'N', 0}, {'2', 0}})},
      {"{ENTER}{ESC}{BS}{TAB}{SPACE}{LBRACE}",
       Keys({{13, 0}, {27, 0}, {8, 0}, {9, 0}, {32, 0}, {'{', 0}})},
      {"{UP}{DOWN}{LEFT}{RIGHT}",
       Keys({{0, 0}, {72, 0}, {0, 0}, {80, 0}, {0, 0}, {75, 0}, {0, 0}, {77, 0}})},
      {"{HOME}{END}{PGUP}{PGDN}{INS}{DEL}", Keys({{0, 0},
                                                  {71, 0},
                                                  {0, 0},
                                                  {79, 0},
                                                  {0, 0},
                                                  {73, 0},
                                                  {0, 0},
                                                  {81, 0},
                                                  {0, 0},
                                                  {82, 0},
                                                  {0, 0},
                                                  {83, 0}})},
      {"{F1}{F10}", Keys({{0, 0}, {59, 0}, {0, 0}, {68, 0}})},
      {"{CODE 205}{CODE 0}", Keys({{205, 0}, {0, 0}})},
      {"a{WAIT 1500}b{WAIT 1}{WAIT 2}c", Keys({{'a', 0}, {'b', 1500}, {'c', 3}})},
      {"{WAIT 10}{UP}", Keys({{0, 10}, {72, 0}})},
      {"{WAIT 4294967294}{WAIT 1}a", Keys({{'a', 4294967295u}})},
  };
  for (const Case& c : cases) {
    KeyScriptResult result = ParseKeyScript(c.script);
    EXPECT_EQ(result.error, "") << c.script;
    EXPECT_EQ(result.keys, c.keys) << c.script;
  }
}

TEST(KeyScript, MalformedScriptsAreRefused) {
  // Names are case-sensitive, a code must fit a byte, and a wait needs a number and a key after
  // it. The last script has two waits that are valid singly but add up to 4294967297, past 32
  // bits.
  for (const char* script :
       {"{ENTER", "{NOPE}", "{CODE 256}", "{CODE x}", "{WAIT -1}a", "{WAIT}a", "a{WAIT 5}",
        "{enter}", "{WAIT 4294967296}a", "{WAIT 4294967295}{WAIT 2}D"}) {
    EXPECT_NE(ParseKeyScript(script).error, "") << script;
  }
}

// The script's waits together stay within what the virtual clock counts.
TEST(KeyScript, WaitsOfAWholeScriptAreBounded) {
  const uint64_t perKey = kMaxKeyDelayMs;
  // The division rounds down, so this many full waits fit and one more passes the bound. Each wait
  // gets its own key, as two before one key would already break the limit per key. The number in
  // the script has to match kMaxKeyDelayMs.
  const uint64_t keys = kMaxScriptWaitMs / perKey;
  std::string script;
  for (uint64_t i = 0; i < keys; ++i) script += "{WAIT 4294967295}a";
  EXPECT_EQ(ParseKeyScript(script).error, "");
  script += "{WAIT 4294967295}a";
  EXPECT_NE(ParseKeyScript(script).error, "");
}

}  // namespace
}  // namespace zeno
