/*
 * Checks how SDL keyboard input becomes the game's keys, which arrive by two routes.
 * TranslateKeyDown turns a key press into a plain code, an extended code, the full-screen toggle
 * or nothing, while TranslateText filters the characters that were typed. A press that types a
 * character must give nothing on the first route, or the game would get it twice. Both tests run
 * through tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/sdl/keys.h"

namespace zeno {
namespace {

using Kind = KeyAction::Kind;

// One key-down event and the action it must give. The name appears in the failure message, as the
// rows are otherwise hard to tell apart.
struct KeyCase {
  const char* name;
  SDL_Scancode scancode;
  // SDL's KMOD_ flags ORed together. Lock keys are included, because a lock that happens to be on
  // must not change what Enter or a cursor key means.
  uint16_t modifiers;
  bool repeat;
  // Says whether the same press also produces text. This decides what a keypad digit does, not the
  // NumLock flag: keypad 8 with KMOD_NUM but no text is still up, and with text but no KMOD_NUM it
  // gives nothing.
  bool textFollows;
  KeyAction expected;
};

constexpr KeyAction Code(uint8_t c) {
  return {Kind::Code, c};
}
// The number alone does not identify a key: 72 is up here, but as a plain code it would be the
// letter H in ASCII. The kind must therefore always be compared too.
constexpr KeyAction Extended(uint8_t c) {
  return {Kind::Extended, c};
}
// The default KeyAction means that the press is ignored. The test compares its code as well, so an
// ignored press must not carry a leftover code.
constexpr KeyAction kNothing{};
constexpr KeyAction kToggle{Kind::ToggleFullScreen, 0};
// These two names mark the true values in the rows, where repeat and textFollows stand side by
// side as bare bools; false means a first press or no text.
constexpr bool kHeld = true;
constexpr bool kTyped = true;

// Holding a key repeats it for the game, as with backspace and the arrows, but a held Alt+Enter
// gives nothing: neither another toggle, which would flip the screen back and forth, nor Code(13),
// which would reach the game as Enter. Alt changes Enter alone; Alt+Escape stays Code(27).
TEST(SdlKeysTest, TranslatesKeyDownEvents) {
  const std::vector<KeyCase> cases = {
      // Control keys, with any lock state.
      {"enter", SDL_SCANCODE_RETURN, KMOD_NONE, false, false, Code(13)},
      {"keypad enter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, false, false, Code(13)},
      {"escape", SDL_SCANCODE_ESCAPE, KMOD_NONE, false, false, Code(27)},
      {"backspace held", SDL_SCANCODE_BACKSPACE, KMOD_CAPS, kHeld, false, Code(8)},
      {"tab", SDL_SCANCODE_TAB, KMOD_NUM | KMOD_CAPS, false, false, Code(9)},
      {"shift+enter", SDL_SCANCODE_RETURN, KMOD_LSHIFT | KMOD_NUM, false, false, Code(13)},
      // Grey keys are extended whatever the modifiers, and repeat when held.
      {"up", SDL_SCANCODE_UP, KMOD_NONE, false, false, Extended(72)},
      {"down held", SDL_SCANCODE_DOWN, KMOD_NONE, kHeld, false, Extended(80)},
      {"left with numlock", SDL_SCANCODE_LEFT, KMOD_NUM, false, false, Extended(75)},
      {"right with shift", SDL_SCANCODE_RIGHT, KMOD_RSHIFT | KMOD_CAPS, false, false, Extended(77)},
      {"home", SDL_SCANCODE_HOME, KMOD_NONE, false, false, Extended(71)},
      {"end", SDL_SCANCODE_END, KMOD_NONE, false, false, Extended(79)},
      {"page up", SDL_SCANCODE_PAGEUP, KMOD_NONE, false, false, Extended(73)},
      {"page down", SDL_SCANCODE_PAGEDOWN, KMOD_NONE, false, false, Extended(81)},
      {"insert", SDL_SCANCODE_INSERT, KMOD_NONE, false, false, Extended(82)},
      {"delete", SDL_SCANCODE_DELETE, KMOD_NONE, false, false, Extended(83)},
      {"F1", SDL_SCANCODE_F1, KMOD_NONE, false, false, Extended(59)},
      {"F5", SDL_SCANCODE_F5, KMOD_NONE, false, false, Extended(63)},
      {"F10", SDL_SCANCODE_F10, KMOD_NONE, false, false, Extended(68)},
      {"F11 is not a key of the game", SDL_SCANCODE_F11, KMOD_NONE, false, false, kNothing},
      // The keypad is a cursor pad when it types nothing (NumLock off, or on
      // with Shift), whatever lock state is reported.
      {"keypad 8 as up", SDL_SCANCODE_KP_8, KMOD_NONE, false, false, Extended(72)},
      {"keypad 2 as down", SDL_SCANCODE_KP_2, KMOD_CAPS, false, false, Extended(80)},
      {"keypad 4 as left, held", SDL_SCANCODE_KP_4, KMOD_NONE, kHeld, false, Extended(75)},
      {"keypad 6 as right", SDL_SCANCODE_KP_6, KMOD_NONE, false, false, Extended(77)},
      {"keypad 7 as home", SDL_SCANCODE_KP_7, KMOD_NONE, false, false, Extended(71)},
      {"keypad 1 as end", SDL_SCANCODE_KP_1, KMOD_NONE, false, false, Extended(79)},
      {"keypad 9 as page up", SDL_SCANCODE_KP_9, KMOD_NONE, false, false, Extended(73)},
      {"keypad 3 as page down", SDL_SCANCODE_KP_3, KMOD_NONE, false, false, Extended(81)},
      {"keypad 0 as insert", SDL_SCANCODE_KP_0, KMOD_NONE, false, false, Extended(82)},
      {"keypad period as delete", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, false, false, Extended(83)},
      {"keypad 8 with shift and numlock", SDL_SCANCODE_KP_8, KMOD_NUM | KMOD_LSHIFT, false, false,
       Extended(72)},
      {"keypad 8 with a stale numlock", SDL_SCANCODE_KP_8, KMOD_NUM, false, false, Extended(72)},
      {"keypad 5 as a cursor key", SDL_SCANCODE_KP_5, KMOD_NONE, false, false, kNothing},
      // ... and gives only its text when it types a digit.
      {"keypad 8 typing", SDL_SCANCODE_KP_8, KMOD_NUM, false, kTyped, kNothing},
      {"keypad 0 typing, caps on", SDL_SCANCODE_KP_0, KMOD_NUM | KMOD_CAPS, false, kTyped,
       kNothing},
      {"keypad 8 typing with a stale numlock", SDL_SCANCODE_KP_8, KMOD_NONE, false, kTyped,
       kNothing},
      {"keypad 8 typing, held", SDL_SCANCODE_KP_8, KMOD_NUM, kHeld, kTyped, kNothing},
      // Printable keys give nothing here: their text comes separately.
      {"letter", SDL_SCANCODE_A, KMOD_NONE, false, kTyped, kNothing},
      {"shifted letter", SDL_SCANCODE_A, KMOD_LSHIFT | KMOD_NUM, false, kTyped, kNothing},
      {"space", SDL_SCANCODE_SPACE, KMOD_NONE, false, kTyped, kNothing},
      {"digit", SDL_SCANCODE_1, KMOD_NONE, false, kTyped, kNothing},
      {"shift alone", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, false, false, kNothing},
      // Alt+Enter toggles full screen once per press and never reaches the game.
      {"left alt+enter", SDL_SCANCODE_RETURN, KMOD_LALT, false, false, kToggle},
      {"right alt+enter", SDL_SCANCODE_RETURN, KMOD_RALT, false, false, kToggle},
      {"alt+keypad enter", SDL_SCANCODE_KP_ENTER, KMOD_LALT | KMOD_NUM, false, false, kToggle},
      {"alt+enter with locks", SDL_SCANCODE_RETURN, KMOD_LALT | KMOD_NUM | KMOD_CAPS, false, false,
       kToggle},
      {"alt+enter held", SDL_SCANCODE_RETURN, KMOD_LALT, kHeld, false, kNothing},
      {"alt+escape is still escape", SDL_SCANCODE_ESCAPE, KMOD_LALT, false, false, Code(27)},
  };
  for (const KeyCase& c : cases) {
    const KeyAction got = TranslateKeyDown(c.scancode, c.modifiers, c.repeat, c.textFollows);
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every row that fails.
    EXPECT_EQ(got.kind, c.expected.kind) << c.name;
    EXPECT_EQ(got.code, c.expected.code) << c.name;
  }
}

// Space to tilde, 0x20 to 0x7E, passes through. Tab, carriage return and escape are dropped
// because the key-down route already delivers them as codes 9, 13 and 27.
TEST(SdlKeysTest, KeepsPrintableAsciiOfTypedText) {
  // The text is UTF-8, where every byte of a character outside ASCII is 0x80 or above. Dropping
  // those bytes removes the whole character and keeps its neighbours: the three bytes of the euro
  // sign go, and x and y remain.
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
      {"\x7f", ""},                // DEL
      {"\t\r\x1b", ""},            // control characters come as key presses
      {"\xc3\xa9", ""},            // e acute
      {"x\xe2\x82\xacy", "xy"},    // a euro sign between two letters
      {"\xf0\x9f\x98\x80!", "!"},  // four-byte sequence
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateText(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace zeno
