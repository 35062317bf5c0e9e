#include "platform/platform.h"

#include <cassert>

#include "platform/screen.h"

namespace zeno {

namespace {

Host* boundHost = nullptr;
KeySource* keySource = nullptr;
// The time waited since the key source's last key.
uint64_t waitedSinceSourceKey = 0;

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
  keySource = nullptr;
  waitedSinceSourceKey = 0;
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

namespace {

bool SourcePlaying() {
  return keySource != nullptr && keySource->Playing();
}

void Waited(uint64_t us) {
  waitedSinceSourceKey += us;
}

// The keys a person typed while the source plays: a hurry key ends the
// pause before the source's next key; the source hears of any other.
bool TakeHurryKeys() {
  const Host::KeysTypedMeanwhile typed = TheHost().TakeKeysTypedMeanwhile();
  if (typed.other) keySource->PersonKeyTyped();
  return typed.hurry;
}

// The rest of the pause before the source's next key, in short steps so a
// hurry key takes effect at once.
void PauseForSourceKey() {
  constexpr uint32_t kStepUs = 10'000;
  while (waitedSinceSourceKey < kKeySourcePauseUs) {
    if (TakeHurryKeys()) break;
    TheHost().WaitMicroseconds(kStepUs);
    Waited(kStepUs);
  }
}

}  // namespace

void SetKeySource(KeySource* source) {
  keySource = source;
  waitedSinceSourceKey = 0;
}

int ReadKey() {
  PresentIfChanged();
  if (!SourcePlaying()) return TheHost().ReadKey();
  PauseForSourceKey();
  const int key = keySource->NextKey();
  waitedSinceSourceKey = 0;
  TheHost().ComputerKeyGiven(key);
  return key;
}

bool KeyWaiting() {
  PresentIfChanged();
  if (!SourcePlaying()) return TheHost().KeyWaiting();
  if (TakeHurryKeys()) waitedSinceSourceKey = kKeySourcePauseUs;
  return waitedSinceSourceKey >= kKeySourcePauseUs;
}

void WaitUntilKeyWaiting() {
  PresentIfChanged();
  if (!SourcePlaying()) return TheHost().WaitUntilKeyWaiting();
  PauseForSourceKey();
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
  Waited(static_cast<uint64_t>(ms) * 1000u);
}

void WaitMicroseconds(uint32_t us) {
  TheHost().WaitMicroseconds(us);
  Waited(us);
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
