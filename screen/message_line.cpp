#include "screen/message_line.h"

#include "core/dialog.h"
#include "core/game_state.h"
#include "draw/graphics.h"
#include "platform/platform.h"
#include "platform/printable.h"
#include "screen/colours.h"

namespace zeno {

void ClearMessageLine() {
  SetFillColor(DarkRaceColour(Game.CurrentPlayer));
  DrawBar(7, 461, 630, 474);
}

void ShowMessage(std::string_view text) {
  SetColor(kWhite);
  ClearMessageLine();
  SetTextStyle(TextFont::Small, 0);
  SetTextRatio(1, 1, 4, 3);
  DrawText(318, 467, text);
  SetTextRatio(1, 1, 1, 1);
  NoteMessageShown(PrintableText(text));  // the text as it shows
}

void ShowMessageAndWait(std::string_view text) {
  ShowMessage(text);
  WaitForKey();
}

void WaitForKey() {
  // A message that waits; the victory message keeps its own name.
  const bool victory = CurrentDialog().dialog == Dialog::Victory;
  DialogScope dialog(victory ? Dialog::Victory : Dialog::Message);
  while (ReadKey() == kNoCommandKey) {
  }
}

}  // namespace zeno
