#include "host/headless/headless_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>

#include "core/game_state.h"
#include "core/save_record.h"
#include "draw/render.h"
#include "game/program.h"
#include "host/headless/headless_host.h"
#include "host/headless/png_writer.h"
#include "platform/error_words.h"
#include "platform/regular_file.h"
#include "platform/screen.h"

namespace zeno {

namespace {

std::string SpeakerLogText(const HeadlessHost& host) {
  std::string text;
  for (const SpeakerEvent& e : host.speaker_log())
    text += FormatMilliseconds(e.atMicroseconds) + " " + std::to_string(e.hz) + "\n";
  return text;
}

std::string TraceText(const HeadlessHost& host) {
  std::string text;
  for (const TraceEvent& e : host.trace()) {
    text += FormatMilliseconds(e.atMicroseconds);
    if (e.kind == TraceEvent::Kind::Key)
      text += " KEY " + std::to_string(e.key) + "\n";
    else if (e.kind == TraceEvent::Kind::ComputerKey)
      text += " CPU " + std::to_string(e.key) + "\n";
    else
      text += " MSG " + e.text + "\n";
  }
  return text;
}

// A stream that takes what is written into it, where a script sends an
// output: /dev/null, /dev/stdout, a pipe. Nothing stands there to be replaced.
bool IsStream(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 &&
         (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode));
}

// Writes `bytes` into a stream as it stands. The open never waits: a FIFO no
// one reads fails at once. A failed write leaves the stream where it is.
int WriteIntoStream(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ClearNonBlocking(fd);
  if (error == 0 && !WriteAll(fd, bytes)) error = errno;
  ::close(fd);
  return error;
}

// An output is a whole file, replaced through a temporary, or a stream.
int WriteOutput(const std::string& path, std::string_view bytes) {
  // Outputs of a test run: whole whatever the run does, not synced to disk.
  return IsStream(path) ? WriteIntoStream(path, bytes) : ReplaceFile(path, bytes, Flush::None);
}

// Writes every output asked for, each file through a temporary that replaces
// it only once it is whole; each one that cannot be written is named on
// stderr with the reason. Gives false if any failed.
bool WriteOutputs(const RunnerOptions& options, const HeadlessHost& host) {
  struct Output {
    const char* flag;
    const std::string& path;
    std::function<std::optional<std::string>()> contents;  // nothing if they cannot be made
  };
  const Output outputs[] = {
      {"--screenshot", options.screenshot,
       [&]() -> std::optional<std::string> {
         RgbImage image;
         RenderScreen(TheScreen(), image);
         std::string png;
         if (!EncodePng(image, png)) return std::nullopt;
         return png;
       }},
      {"--speaker-log", options.speakerLog, [&] { return SpeakerLogText(host); }},
      {"--trace", options.trace, [&] { return TraceText(host); }},
      {"--state-out", options.stateOut,
       [&] {
         const SaveRecord record = EncodeSaveRecord(Game);
         return std::string(record.begin(), record.end());
       }},
  };
  bool ok = true;
  for (const Output& output : outputs) {
    if (output.path.empty()) continue;
    const std::optional<std::string> bytes = output.contents();
    const int error = bytes ? WriteOutput(output.path, *bytes) : ENOMEM;
    if (error != 0) {
      std::cerr << "zenosphere-headless: cannot write " << output.flag << " " << output.path << ": "
                << ErrorText(error) << "\n";
      ok = false;
    }
  }
  return ok;
}

}  // namespace

bool ParseClock(const std::string& text, uint32_t& hundredths) {
  // Exactly "HH:MM:SS.cc": two digits in each field, nothing else.
  constexpr std::string_view kShape = "00:00:00.00";
  if (text.size() != kShape.size()) return false;
  for (size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return false;
  }
  auto field = [&](size_t at) {
    return unsigned(text[at] - '0') * 10 + unsigned(text[at + 1] - '0');
  };
  const unsigned h = field(0), m = field(3), s = field(6), c = field(9);
  if (h > 23 || m > 59 || s > 59) return false;
  hundredths = ((h * 60 + m) * 60 + s) * 100 + c;
  return true;
}

int RunHeadless(const RunnerOptions& options) {
  KeyScriptResult script = ParseKeyScript(options.keys);
  if (!script.error.empty()) {
    std::cerr << "zenosphere-headless: malformed key script: " << script.error << "\n";
    return 2;
  }
  HeadlessHost host(std::move(script.keys), options.clockHundredths);
  host.set_echo_console(true);
  ComputerSeats computer = options.computer;
  computer.endRunWhenDecided = true;
  if (computer.turnLimit == 0) computer.turnLimit = kDefaultTurnLimit;
  int status = RunProgram(host, computer);
  bool written = WriteOutputs(options, host);
  // The console lines went to stdout as they came; a failure there shows now.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "zenosphere-headless: cannot write the console lines to stdout\n";
    written = false;
  }
  if (!written) {
    std::cerr << "zenosphere-headless: could not write every output file\n";
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace zeno
