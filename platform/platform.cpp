#include "platform/platform.h"

#include <cassert>

#include "platform/screen.h"

namespace zeno {

namespace {

Host* boundHost = nullptr;

// The services below are the only callers of the bound host.
Host& TheHost() {
  assert(boundHost != nullptr);
  return *boundHost;
}

}  // namespace

void BindHost(Host* host) {
  boundHost = host;
}

void ResetPlatformState() {
  boundHost = nullptr;
  TheScreen() = Screen{};
}

std::optional<std::string> OpenDisplay() {
  return TheHost().OpenDisplay();
}

void CloseDisplay() {
  TheHost().CloseDisplay();
}

void PresentIfChanged() {
  Screen& screen = TheScreen();
  if (screen.drawn) {
    TheHost().Present(screen);
    screen.MarkPresented();
  }
}

int ReadKey() {
  PresentIfChanged();
  return TheHost().ReadKey();
}

bool KeyWaiting() {
  PresentIfChanged();
  return TheHost().KeyWaiting();
}

void WaitUntilKeyWaiting() {
  PresentIfChanged();
  TheHost().WaitUntilKeyWaiting();
}

uint8_t UpperCase(int key) {
  if (key >= 'a' && key <= 'z') return static_cast<uint8_t>(key - 'a' + 'A');
  return static_cast<uint8_t>(key);
}

void StartTone(unsigned hz) {
  TheHost().StartTone(hz);
}
void SilenceSpeaker() {
  TheHost().Silence();
}

void WaitMs(uint16_t ms) {
  PresentIfChanged();
  TheHost().WaitMicroseconds(static_cast<uint32_t>(ms) * 1000u);
}

void WaitMicroseconds(uint32_t us) {
  TheHost().WaitMicroseconds(us);
}

TimeOfDay TimeNow() {
  return TheHost().Now();
}

uint32_t HundredthsSinceMidnight() {
  TimeOfDay t = TimeNow();
  return static_cast<uint32_t>(((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths);
}

bool PrinterWrite(std::string_view bytes, int& error) {
  return TheHost().PrinterWrite(bytes, error);
}

void ConsoleLine(std::string_view line) {
  TheHost().ConsoleLine(line);
}

void ConsoleErrorLine(std::string_view line) {
  TheHost().ConsoleErrorLine(line);
}

void SetGameInProgress(bool inProgress) {
  TheHost().GameInProgress(inProgress);
}

void NoteMessageShown(std::string_view text) {
  TheHost().MessageShown(text);
}

}  // namespace zeno
