// The real machine: a full-screen SDL window, the keyboard, the sound card as
// the PC speaker, the real clock, and a file standing in for the printer.
//
// Nothing of SDL starts before OpenDisplay. Until then (and after
// CloseDisplay) there is no window and no keyboard: keys read as Enter, so a
// program that asked too early goes on instead of hanging. The icon is drawn
// and the sound card opened once the first picture shows, so that it shows at
// once.
//
// Closing the window (the window manager's close, Alt+F4) while a game is in
// progress asks first, in a message box; before that it quits at once. A
// window destroyed from outside, or a stop signal, ends the program at once
// with status 0; a lost connection to the display, with status 1 and
// "display connection lost" on standard error.
//
// One file a concern: sdl_host_window.cpp (window and scaling),
// sdl_host_events.cpp (events and keys), sdl_host_speaker.cpp,
// sdl_host_quit.cpp (the quit question), sdl_host_printer.cpp; sdl_host.cpp
// holds its lifetime, clock and console.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "draw/render.h"
#include "host/program_clock.h"
#include "host/sdl/picture.h"
#include "host/sdl/speaker.h"
#include "host/window_options.h"
#include "platform/host.h"

namespace zeno {

class SdlHost final : public Host {
 public:
  SdlHost() = default;
  explicit SdlHost(const WindowOptions& window) : windowOptions_(window) {}
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  ~SdlHost() override;

  std::optional<std::string> OpenDisplay() override;
  void CloseDisplay() override;
  void Present(const Screen& screen) override;

  int ReadKey() override;
  bool KeyWaiting() override;
  void WaitUntilKeyWaiting() override;
  KeysTypedMeanwhile TakeKeysTypedMeanwhile() override;

  void StartTone(unsigned hz) override;
  void Silence() override;

  void WaitMicroseconds(uint32_t us) override;
  TimeOfDay Now() override;

  bool PrinterWrite(std::string_view bytes, int& error) override;
  void ConsoleLine(std::string_view line) override;
  void ConsoleErrorLine(std::string_view line) override;

  void GameInProgress(bool inProgress) override { gameInProgress_ = inProgress; }

 private:
  // How the program is to end, once the window has said so.
  enum class Ending : uint8_t {
    None,
    PlayerQuit,  // the window was closed: quits as the game's own quit does
    Stop,        // a stop signal, or the window is gone: ends at once
  };

  std::optional<std::string> BringUpDisplay();
  void SetWindowIcon();
  void StartAudio();
  void TearDownDisplay();
  bool WindowLost();

  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandlePendingEvents();  // waits for nothing
  void OnCloseRequest();
  bool AskToQuit();
  void ThrowIfQuit();
  void PushKey(uint8_t code);
  void ToggleFullScreen();
  void KeepMinimumSize(int width, int height);
  bool MakeWindowAndPicture(int width, int height, Uint32 flags);
  bool MakeSurfaceWindow(int width, int height, Uint32 flags);
  bool MakeRendererWindow(int width, int height, Uint32 flags);
  bool FrameShowable();
  void ShowFrame(const ScreenArea& changed);
  void Redraw();
  void SleepUntil(uint64_t deadlineUs);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // none where the picture goes into the window's surface
  std::unique_ptr<SdlPicture> picture_;
  bool redrawDue_ = false;  // a frame was not shown: all is shown next time
  bool videoStarted_ = false;
  bool firstPictureShown_ = false;
  bool audioStarted_ = false;
  bool sdlUsed_ = false;
  bool gameInProgress_ = false;
  Ending ending_ = Ending::None;
  unsigned toneHz_ = 0;  // the tone the program last set

  RgbImage frame_;  // the picture last presented, kept for exposures
  Screen::Mode shownMode_ = Screen::Mode::Text;
  std::array<uint32_t, 16> shownPalette_{};
  const Screen* earlyScreen_ = nullptr;  // presented before the window was open
  std::deque<uint8_t> keys_;
  int idlePolls_ = 0;
  ProgramClock clock_{ProgramClock::kWindowLongestLagUs};
  SdlSpeaker speaker_;
  WindowOptions windowOptions_;  // how the window starts
};

}  // namespace zeno
