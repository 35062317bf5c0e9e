#include "host/sdl_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeno {
namespace {

using Kind = KeyAction::Kind;

struct KeyCase {
  const char* name;
  SDL_Scancode scancode;
  uint16_t modifiers;
  bool repeat;
  KeyAction expected;
};

constexpr KeyAction Code(uint8_t c) { return {Kind::Code, c}; }
constexpr KeyAction Extended(uint8_t c) { return {Kind::Extended, c}; }
constexpr KeyAction kNothing{};
constexpr KeyAction kToggle{Kind::ToggleFullScreen, 0};

TEST(SdlKeysTest, TranslatesKeyDownEvents) {
  const std::vector<KeyCase> cases = {
      // Control keys, with any lock state.
      {"enter", SDL_SCANCODE_RETURN, KMOD_NONE, false, Code(13)},
      {"keypad enter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, false, Code(13)},
      {"escape", SDL_SCANCODE_ESCAPE, KMOD_NONE, false, Code(27)},
      {"backspace held", SDL_SCANCODE_BACKSPACE, KMOD_CAPS, true, Code(8)},
      {"tab", SDL_SCANCODE_TAB, KMOD_NUM | KMOD_CAPS, false, Code(9)},
      {"shift+enter", SDL_SCANCODE_RETURN, KMOD_LSHIFT | KMOD_NUM, false, Code(13)},
      // Grey keys are extended whatever the modifiers, and repeat when held.
      {"up", SDL_SCANCODE_UP, KMOD_NONE, false, Extended(72)},
      {"down held", SDL_SCANCODE_DOWN, KMOD_NONE, true, Extended(80)},
      {"left with numlock", SDL_SCANCODE_LEFT, KMOD_NUM, false, Extended(75)},
      {"right with shift", SDL_SCANCODE_RIGHT, KMOD_RSHIFT | KMOD_CAPS, false, Extended(77)},
      {"home", SDL_SCANCODE_HOME, KMOD_NONE, false, Extended(71)},
      {"end", SDL_SCANCODE_END, KMOD_NONE, false, Extended(79)},
      {"page up", SDL_SCANCODE_PAGEUP, KMOD_NONE, false, Extended(73)},
      {"page down", SDL_SCANCODE_PAGEDOWN, KMOD_NONE, false, Extended(81)},
      {"insert", SDL_SCANCODE_INSERT, KMOD_NONE, false, Extended(82)},
      {"delete", SDL_SCANCODE_DELETE, KMOD_NONE, false, Extended(83)},
      {"F1", SDL_SCANCODE_F1, KMOD_NONE, false, Extended(59)},
      {"F5", SDL_SCANCODE_F5, KMOD_NONE, false, Extended(63)},
      {"F10", SDL_SCANCODE_F10, KMOD_NONE, false, Extended(68)},
      {"F11 is not a key of the game", SDL_SCANCODE_F11, KMOD_NONE, false, kNothing},
      // The keypad: cursor keys with NumLock off, digits (as text) with it on;
      // Shift turns it round, as on the PC.
      {"keypad 8, numlock off", SDL_SCANCODE_KP_8, KMOD_NONE, false, Extended(72)},
      {"keypad 2, numlock off", SDL_SCANCODE_KP_2, KMOD_CAPS, false, Extended(80)},
      {"keypad 4, numlock off", SDL_SCANCODE_KP_4, KMOD_NONE, true, Extended(75)},
      {"keypad 6, numlock off", SDL_SCANCODE_KP_6, KMOD_NONE, false, Extended(77)},
      {"keypad 7, numlock off", SDL_SCANCODE_KP_7, KMOD_NONE, false, Extended(71)},
      {"keypad 1, numlock off", SDL_SCANCODE_KP_1, KMOD_NONE, false, Extended(79)},
      {"keypad 9, numlock off", SDL_SCANCODE_KP_9, KMOD_NONE, false, Extended(73)},
      {"keypad 3, numlock off", SDL_SCANCODE_KP_3, KMOD_NONE, false, Extended(81)},
      {"keypad 0, numlock off", SDL_SCANCODE_KP_0, KMOD_NONE, false, Extended(82)},
      {"keypad period, numlock off", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, false, Extended(83)},
      {"keypad 5, numlock off", SDL_SCANCODE_KP_5, KMOD_NONE, false, kNothing},
      {"keypad 8, numlock on", SDL_SCANCODE_KP_8, KMOD_NUM, false, kNothing},
      {"keypad 0, numlock and caps on", SDL_SCANCODE_KP_0, KMOD_NUM | KMOD_CAPS, false, kNothing},
      {"keypad 8, numlock on, shift", SDL_SCANCODE_KP_8, KMOD_NUM | KMOD_LSHIFT, false,
       Extended(72)},
      {"keypad 8, numlock off, shift", SDL_SCANCODE_KP_8, KMOD_RSHIFT, false, kNothing},
      // Printable keys give nothing here: their text comes separately.
      {"letter", SDL_SCANCODE_A, KMOD_NONE, false, kNothing},
      {"shifted letter", SDL_SCANCODE_A, KMOD_LSHIFT | KMOD_NUM, false, kNothing},
      {"space", SDL_SCANCODE_SPACE, KMOD_NONE, false, kNothing},
      {"digit", SDL_SCANCODE_1, KMOD_NONE, false, kNothing},
      {"shift alone", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, false, kNothing},
      // Alt+Enter toggles full screen once per press and never reaches the game.
      {"left alt+enter", SDL_SCANCODE_RETURN, KMOD_LALT, false, kToggle},
      {"right alt+enter", SDL_SCANCODE_RETURN, KMOD_RALT, false, kToggle},
      {"alt+keypad enter", SDL_SCANCODE_KP_ENTER, KMOD_LALT | KMOD_NUM, false, kToggle},
      {"alt+enter with locks", SDL_SCANCODE_RETURN, KMOD_LALT | KMOD_NUM | KMOD_CAPS, false,
       kToggle},
      {"alt+enter held", SDL_SCANCODE_RETURN, KMOD_LALT, true, kNothing},
      {"alt+escape is still escape", SDL_SCANCODE_ESCAPE, KMOD_LALT, false, Code(27)},
  };
  for (const KeyCase& c : cases) {
    const KeyAction got = TranslateKeyDown(c.scancode, c.modifiers, c.repeat);
    EXPECT_EQ(got.kind, c.expected.kind) << c.name;
    EXPECT_EQ(got.code, c.expected.code) << c.name;
  }
}

TEST(SdlKeysTest, KeepsPrintableAsciiOfTypedText) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a", "a"},
      {"Y", "Y"},
      {" ", " "},
      {"7", "7"},
      {"~", "~"},
      {"ab", "ab"},
      {"\x7f", ""},                 // DEL
      {"\t\r\x1b", ""},             // control characters come as key presses
      {"\xc3\xa9", ""},             // e acute
      {"x\xe2\x82\xacy", "xy"},     // a euro sign between two letters
      {"\xf0\x9f\x98\x80!", "!"},   // four-byte sequence
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateText(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace zeno
