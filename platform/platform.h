// The machine's services as the game uses them: keyboard, speaker, clock,
// printer and console, all through the bound host. The screen is presented
// before every wait, so the player always sees what the program has drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace zeno {

void BindHost(Host* host);

// The platform as the program finds it: no host bound, a blank text screen.
void ResetPlatformState();

// Display: makes the window (or its stand-in) ready, giving the error text on
// failure; closes it before the console's farewell.
std::optional<std::string> OpenDisplay();
void CloseDisplay();

// Keyboard. Codes 0..255; an extended key gives 0, then its scan code.
// While a key source is playing, its keys come instead of the keyboard's.
int ReadKey();
bool KeyWaiting();
void WaitUntilKeyWaiting();
uint8_t UpperCase(int key);  // letters a..z only

// A stand-in for the person at the keyboard (a computer player). While
// Playing() is true, ReadKey gives NextKey() after a pause that shows the play
// (Space or Enter on the keyboard cuts it short), and the keyboard's other keys
// are not taken. The pause goes by the waits the program makes, so a test
// host's virtual clock takes it.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual bool Playing() = 0;
  virtual int NextKey() = 0;
  // A person typed a key other than a hurry key while the source played.
  virtual void PersonKeyTyped() {}
};
void SetKeySource(KeySource* source);  // nullptr: the keyboard alone
constexpr uint32_t kKeySourcePauseUs = 150'000;

// Speaker and time.
void StartTone(unsigned hz);
void SilenceSpeaker();
void WaitMs(uint16_t ms);
void WaitMicroseconds(uint32_t us);
TimeOfDay TimeNow();
// Time of day in hundredths of a second since midnight.
uint32_t HundredthsSinceMidnight();

// Printer channel and console.
bool PrinterWrite(std::string_view bytes, int& error);
void ConsoleLine(std::string_view line);
void ConsoleErrorLine(std::string_view line);
// Closing the window asks first while a game is in progress.
void SetGameInProgress(bool inProgress);
// Tells the host which text went onto the message line (a test host traces it).
void NoteMessageShown(std::string_view text);

// Shows the screen if anything changed since it was last shown.
void PresentIfChanged();

}  // namespace zeno
