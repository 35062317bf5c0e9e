// The one interface that differs between a real machine and a test run.
// Everything above it (rasterizer, fonts, text screen, game) is shared code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeno {

struct Screen;

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Display. OpenDisplay makes the window (or its stand-in) ready and gives the
  // library's error text on failure. Present shows the screen as it stands.
  virtual std::optional<std::string> OpenDisplay() = 0;
  virtual void CloseDisplay() = 0;
  virtual void Present(const Screen& screen) = 0;

  // Keyboard: character codes 0..255; an extended key gives 0 and then its scan code.
  virtual int ReadKey() = 0;               // blocks until a key is there
  virtual bool KeyWaiting() = 0;           // answers at once, consumes nothing
  virtual void WaitUntilKeyWaiting() = 0;  // blocks until a key is there, reads nothing

  // While a computer player plays: throws away the keys typed meanwhile and
  // tells whether one of them was Space or Enter, to hurry it on, and whether
  // any other was typed. A host whose keys are scripted for the person's own
  // turns keeps them.
  struct KeysTypedMeanwhile {
    bool hurry = false;
    bool other = false;
  };
  virtual KeysTypedMeanwhile TakeKeysTypedMeanwhile() { return {}; }
  // A key the computer player gave (a test host traces it).
  virtual void ComputerKeyGiven(int /*key*/) {}

  // Speaker.
  virtual void StartTone(unsigned hz) = 0;
  virtual void Silence() = 0;

  // Time. Waits advance the program's clock; a test host moves virtual time.
  virtual void WaitMicroseconds(uint32_t us) = 0;
  virtual TimeOfDay Now() = 0;

  // Printer channel: appends raw bytes; on failure gives false and the errno.
  virtual bool PrinterWrite(std::string_view bytes, int& error) = 0;

  // Console lines, shown after the graphics screen has closed. An error line
  // goes where errors go as well (standard error on the real machine).
  virtual void ConsoleLine(std::string_view line) = 0;
  virtual void ConsoleErrorLine(std::string_view line) { ConsoleLine(line); }

  // Whether a game is being played: closing the window then asks first.
  virtual void GameInProgress(bool /*inProgress*/) {}

  // A text has been put on the message line (a test host traces it).
  virtual void MessageShown(std::string_view /*text*/) {}
};

// Thrown to end the program: a confirmed quit, a start-up failure, or (on the
// test host) a key script that has run out. Carries the exit status, and
// whether the player chose to quit, which closes the screen and says goodbye.
struct ProgramExit {
  int code = 0;
  bool playerQuit = false;
};

}  // namespace zeno
