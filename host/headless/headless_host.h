// The test machine: no window, no audio device, a virtual clock. Keys come
// from a script; tones, keys and messages are logged. When the program asks
// for a key and the script has none left, the run ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/key_script.h"
#include "platform/host.h"

namespace zeno {

struct SpeakerEvent {
  uint64_t atMicroseconds = 0;
  unsigned hz = 0;  // 0 for silence
  bool operator==(const SpeakerEvent&) const = default;
};

struct TraceEvent {
  uint64_t atMicroseconds = 0;
  enum class Kind { Key, Message, ComputerKey } kind = Kind::Key;
  int key = 0;
  std::string text;
};

class HeadlessHost : public Host {
 public:
  // clockHundredths: the time of day at start, in hundredths since midnight.
  explicit HeadlessHost(std::vector<ScriptedKey> keys = {}, uint32_t clockHundredths = 0);

  std::optional<std::string> OpenDisplay() override { return std::nullopt; }
  void CloseDisplay() override {}
  void Present(const Screen&) override { ++presentCount_; }

  int ReadKey() override;
  bool KeyWaiting() override;
  void WaitUntilKeyWaiting() override;

  void StartTone(unsigned hz) override;
  void Silence() override;

  void WaitMicroseconds(uint32_t us) override { now_ += us; }
  TimeOfDay Now() override;

  bool PrinterWrite(std::string_view bytes, int& error) override;
  void ConsoleLine(std::string_view line) override;
  void MessageShown(std::string_view text) override;
  void ComputerKeyGiven(int key) override;

  // Echo console lines to stdout (the runner executable does; tests need not).
  void set_echo_console(bool echo) { echoConsole_ = echo; }

  uint64_t now_microseconds() const { return now_; }
  size_t keys_left() const { return keys_.size() - next_; }
  int present_count() const { return presentCount_; }
  const std::vector<SpeakerEvent>& speaker_log() const { return speaker_; }
  const std::vector<TraceEvent>& trace() const { return trace_; }
  const std::vector<std::string>& console() const { return console_; }

 private:
  // The moment the next key becomes available; ends the run when none is left.
  uint64_t NextKeyTime();

  std::vector<ScriptedKey> keys_;
  size_t next_ = 0;
  uint64_t lastTaken_ = 0;
  uint64_t now_ = 0;
  uint64_t clockStart_ = 0;  // microseconds since midnight
  int presentCount_ = 0;
  bool echoConsole_ = false;
  std::vector<SpeakerEvent> speaker_;
  std::vector<TraceEvent> trace_;
  std::vector<std::string> console_;
};

// Milliseconds as the runner's logs write them: whole ones plainly, others with
// three decimals ("3000", "3000.025").
std::string FormatMilliseconds(uint64_t microseconds);

}  // namespace zeno
