// The browser: a canvas for the screen, the page's key events, WebAudio as the
// PC speaker, the page's clock, a download for the printer, and the browser's
// storage for the saved game.
//
// The program runs on the page's only thread; its blocking waits are
// suspended with ASYNCIFY, which hands the thread back to the browser: so
// pictures show, keys arrive and sounds are scheduled while the game waits.
// The page's script (host/web/page.js) keeps the keys typed before the
// program asks for them, so none is lost while it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "draw/render.h"
#include "host/program_clock.h"
#include "platform/host.h"

namespace zeno {

class WebHost final : public Host {
 public:
  std::optional<std::string> OpenDisplay() override { return std::nullopt; }
  void CloseDisplay() override;
  // However the program ended, the page shows that it has.
  void ProgramEnded();
  void Present(const Screen& screen) override;

  int ReadKey() override;
  bool KeyWaiting() override;
  void WaitUntilKeyWaiting() override;

  void StartTone(unsigned hz) override;
  void Silence() override { StartTone(0); }

  void WaitMicroseconds(uint32_t us) override;
  TimeOfDay Now() override;

  bool PrinterWrite(std::string_view bytes, int& error) override;
  void ConsoleLine(std::string_view line) override;
  void MessageShown(std::string_view text) override;

 private:
  // Hands the thread to the browser until `deadlineUs` on the page's clock.
  void SleepUntil(uint64_t deadlineUs);
  // Stores the saved game in the browser when it changed on the in-memory disk.
  void KeepSaveIfChanged();

  RgbImage frame_;     // the picture last put into the canvas
  RgbImage previous_;  // the one before, to find what changed
  int idlePolls_ = 0;
  // Where the program's waits have brought its clock, in microseconds of the
  // page's clock; only a key starts it again from the page's.
  ProgramClock clock_{ProgramClock::kNoLongestLag};
  std::string savedStamp_;  // what the stored save was last seen as
};

}  // namespace zeno
