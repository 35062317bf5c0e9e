/*
 * Plays a script of keys to the program on a virtual clock, so the logged times do not depend on
 * real time. Reading a key or waiting for one moves the clock forward to that key's moment, while
 * KeyWaiting only compares the two. Asking about a key once the script is used up throws
 * ProgramExit with status 0.
 */
#include "host/headless/headless_host.h"

#include <cstdio>

#include "host/printer_file.h"

namespace zeno {

namespace {
constexpr uint64_t kMicrosecondsPerDay = 24ull * 3600 * 1000000;
}

HeadlessHost::HeadlessHost(std::vector<ScriptedKey> keys, uint32_t clockHundredths)
    : keys_(std::move(keys)), clockStart_(static_cast<uint64_t>(clockHundredths) * 10000) {}

uint64_t HeadlessHost::NextKeyTime() {
  if (next_ >= keys_.size()) throw ProgramExit{0};
  return lastTaken_ + static_cast<uint64_t>(keys_[next_].delayMs) * 1000;
}

int HeadlessHost::ReadKey() {
  uint64_t at = NextKeyTime();
  // The clock never goes back: a key due at 100 ms but read at 250 ms is taken at 250, and the
  // next key's delay counts from there.
  if (now_ < at) now_ = at;
  lastTaken_ = now_;
  int code = keys_[next_++].code;
  trace_.push_back({now_, TraceEvent::Kind::Key, code, {}});
  return code;
}

bool HeadlessHost::KeyWaiting() {
  return now_ >= NextKeyTime();
}

void HeadlessHost::WaitUntilKeyWaiting() {
  uint64_t at = NextKeyTime();
  if (now_ < at) now_ = at;
}

void HeadlessHost::StartTone(unsigned hz) {
  speaker_.push_back({now_, hz});
}

void HeadlessHost::Silence() {
  speaker_.push_back({now_, 0});
}

TimeOfDay HeadlessHost::Now() {
  // The remainder wraps at midnight: a start at 23:59:59.00 and two seconds of clock give
  // 00:00:01.00.
  uint64_t us = (clockStart_ + now_) % kMicrosecondsPerDay;
  uint64_t hundredths = us / 10000;
  TimeOfDay t;
  t.hundredths = static_cast<int>(hundredths % 100);
  t.seconds = static_cast<int>(hundredths / 100 % 60);
  t.minutes = static_cast<int>(hundredths / 6000 % 60);
  t.hours = static_cast<int>(hundredths / 360000);
  return t;
}

bool HeadlessHost::PrinterWrite(std::string_view bytes, int& error) {
  return AppendToPrinterFile(bytes, error);
}

void HeadlessHost::ConsoleLine(std::string_view line) {
  console_.emplace_back(line);
  if (echoConsole_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

void HeadlessHost::ComputerKeyGiven(int key) {
  trace_.push_back({now_, TraceEvent::Kind::ComputerKey, key, {}});
}

void HeadlessHost::MessageShown(std::string_view text) {
  trace_.push_back({now_, TraceEvent::Kind::Message, 0, std::string(text)});
}

std::string FormatMilliseconds(uint64_t us) {
  std::string ms = std::to_string(us / 1000);
  if (us % 1000 != 0) {
    char frac[8];
    // Padded to three digits, so 25 microseconds read as .025 and not .25.
    std::snprintf(frac, sizeof frac, ".%03u", static_cast<unsigned>(us % 1000));
    ms += frac;
  }
  return ms;
}

}  // namespace zeno
