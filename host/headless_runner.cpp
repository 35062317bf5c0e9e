/*
 * Plays one game from a key script without a window, then writes the files the options ask for.
 * RunHeadless parses the script, builds the host and lets RunProgram finish before WriteOutputs
 * looks at anything. The logs come from the host, but the screenshot and the saved state come from
 * the shared screen and the global Game, so they show what the run left there.
 */
#include "host/headless_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/game_state.h"
#include "core/save_record.h"
#include "game/program.h"
#include "host/headless_host.h"
#include "host/png_writer.h"
#include "platform/screen.h"
#include "ui/render.h"

namespace zeno {

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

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
    else
      text += " MSG " + e.text + "\n";
  }
  return text;
}

bool WriteOutputs(const RunnerOptions& options, const HeadlessHost& host) {
  // Failures are gathered rather than returned at once, so one file that fails does not keep the
  // others from being written.
  bool ok = true;
  if (!options.screenshot.empty()) {
    RgbImage image;
    RenderScreen(TheScreen(), image);
    ok &= WritePng(options.screenshot, image);
  }
  if (!options.speakerLog.empty()) ok &= WriteText(options.speakerLog, SpeakerLogText(host));
  if (!options.trace.empty()) ok &= WriteText(options.trace, TraceText(host));
  if (!options.stateOut.empty()) {
    SaveRecord record = EncodeSaveRecord(Game);
    ok &= WriteText(options.stateOut, std::string(record.begin(), record.end()));
  }
  return ok;
}

}  // namespace

bool ParseClock(const std::string& text, uint32_t& hundredths) {
  unsigned h = 0, m = 0, s = 0, c = 0;
  char tail = 0;
  // The length test refuses 1:02:03.04, and tail catches 1:02:03.04x, which has the right length
  // but makes five conversions.
  if (text.size() != 11 ||
      std::sscanf(text.c_str(), "%2u:%2u:%2u.%2u%c", &h, &m, &s, &c, &tail) != 4 || h > 23 ||
      m > 59 || s > 59 || c > 99)
    return false;
  // 01:02:03.04 is 3723 seconds and 4 hundredths, so 372304; the largest result is 8639999.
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
  int status = RunProgram(host);
  if (!WriteOutputs(options, host)) {
    std::cerr << "zenosphere-headless: could not write every output file\n";
    // A nonzero status from the game is kept; 1 replaces only success.
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace zeno
