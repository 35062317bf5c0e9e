/*
 * Turns key presses into a command key or a typed number, both of which pass through Game.LastKey;
 * a bad number brings up a notice on the message line.
 */
#include "screen/key_entry.h"

#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/number_parse.h"
#include "draw/graphics.h"
#include "platform/platform.h"
#include "screen/colours.h"
#include "screen/message_line.h"

namespace zeno {

namespace {

constexpr int kEnter = 13;
constexpr size_t kNumberChars = 5;

}  // namespace

void ReadCommandKey() {
  Game.LastKey = UpperCase(ReadKey());
  ClearMessageLine();
}

void ReadNumber(int16_t& value, int x, int y) {
  SetTextRatio(1, 1, 4, 3);
  std::string text;
  for (;;) {
    Game.LastKey = UpperCase(ReadKey());
    // Enter is tested first, so it ends the entry without being kept or echoed.
    if (Game.LastKey == kEnter) break;
    const char ch = static_cast<char>(Game.LastKey);
    if (text.size() < kNumberChars) text += ch;
    // Every key is echoed, also those past the fifth that are not kept.
    DrawText(x, y, std::string(1, ch));
    x += 6;
  }
  const std::optional<int16_t> number = ParseNumber(text);
  value = number.value_or(0);
  // The value is already 0 here; ReadNumber returns only after the notice has been dismissed with
  // a key.
  if (!number) ShowInvalidEntry();
  SetTextRatio(1, 1, 1, 1);
}

void ShowInvalidEntry() {
  SetColor(kWhite);
  ClearMessageLine();
  SetTextRatio(1, 1, 4, 3);
  DrawText(316, 468, "INVALID ENTRY");
  NoteMessageShown("INVALID ENTRY");
  WaitForKey();
  SetTextRatio(1, 1, 1, 1);
  ClearMessageLine();
}

}  // namespace zeno
