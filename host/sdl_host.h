// The real machine: a full-screen SDL window, the keyboard, the sound card as
// the PC speaker, the real clock, and a file standing in for the printer.
//
// Nothing of SDL starts before OpenDisplay. Until then (and after
// CloseDisplay) there is no window and no keyboard: keys read as Enter, so a
// program that asked too early goes on instead of hanging.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "host/sdl_speaker.h"
#include "host/window_options.h"
#include "platform/host.h"
#include "ui/render.h"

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

  void StartTone(unsigned hz) override;
  void Silence() override;

  void WaitMicroseconds(uint32_t us) override;
  TimeOfDay Now() override;

  bool PrinterWrite(std::string_view bytes, int& error) override;
  void ConsoleLine(std::string_view line) override;

 private:
  std::optional<std::string> BringUpDisplay();
  void TearDownDisplay();

  void HandleEvent(const SDL_Event& event);
  void HandlePendingEvents();  // waits for nothing
  void ThrowIfQuit() const;
  void PushKey(uint8_t code);
  void ToggleFullScreen();
  void Redraw();
  bool FillTexture();
  void SleepUntil(uint64_t deadlineUs);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureHeight_ = 0;
  bool textureStale_ = true;
  bool videoStarted_ = false;
  bool audioStarted_ = false;
  bool sdlUsed_ = false;
  bool quit_ = false;

  RgbImage frame_;                       // the picture last presented, kept for exposures
  const Screen* earlyScreen_ = nullptr;  // presented before the window was open
  std::deque<uint8_t> keys_;
  int idlePolls_ = 0;
  // Where the program's waits have brought its clock; shorter waits than a
  // millisecond gather here and are slept off together.
  uint64_t clockUs_ = 0;
  SdlSpeaker speaker_;
  WindowOptions windowOptions_;  // how the window starts
};

}  // namespace zeno
