// What a key press on the real keyboard means to the game. Extended keys are
// taken by their place on the keyboard; printable characters come from text
// input, so every keyboard layout types what its keys show.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zeno {

struct KeyAction {
  enum class Kind : uint8_t {
    None,              // nothing for the game (a printable key: its text follows)
    Code,              // one character code
    Extended,          // 0 followed by a PC scan code
    ToggleFullScreen,  // Alt+Enter: handled by the window, never seen by the game
  };
  Kind kind = Kind::None;
  uint8_t code = 0;  // the character code, or the scan code of an extended key

  bool operator==(const KeyAction&) const = default;
};

// A key going down. `repeat` is set for the presses a held key generates;
// `textFollows` when the same press also typed text. The keypad is a cursor
// pad exactly when it types nothing: that follows NumLock and Shift as the
// system sees them, even when the lock state SDL reports has drifted.
KeyAction TranslateKeyDown(SDL_Scancode scancode, uint16_t modifiers, bool repeat,
                           bool textFollows);

// The game's codes for a piece of typed text (UTF-8): printable ASCII only;
// control characters and everything beyond ASCII are dropped.
std::string TranslateText(std::string_view utf8);

}  // namespace zeno
