// The SDL host's events and keyboard: the window's events handled as they
// come, key presses and typed text kept in the keyboard buffer.
#include "host/sdl/keys.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/x11_watch.h"

namespace zeno {

namespace {

// A loop that does nothing but ask whether a key is waiting rests a
// millisecond between its questions after this many of them.
constexpr int kIdlePollsBeforeResting = 1000;
// The keyboard buffer: keys typed while it is full are dropped, so a held key
// cannot pile up repeats while the game is busy.
constexpr size_t kKeyBufferSize = 64;

// Whether the key press just taken also typed text: the system queues both
// together, so the text is the next event.
bool TextInputFollows() {
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_TEXTINPUT;
}

}  // namespace

// Events -------------------------------------------------------------------

void SdlHost::HandleEvent(const SDL_Event& event) {
  if (event.type == speaker_.RestEventType() && event.type != 0) {
    speaker_.Rest();
    return;
  }
  switch (event.type) {
    case SDL_QUIT:  // a stop signal
      if (ending_ == Ending::None) ending_ = Ending::Stop;
      break;
    case SDL_SYSWMEVENT:
      if (IsX11WindowDestroyed(event)) WindowLost();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (picture_ != nullptr) picture_->Forget();
      Redraw();
      break;
    case SDL_RENDER_TARGETS_RESET:
      Redraw();
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const KeyAction action =
          TranslateKeyDown(key.scancode, key.mod, event.key.repeat != 0, TextInputFollows());
      switch (action.kind) {
        case KeyAction::Kind::Code:
          PushKey(action.code);
          break;
        case KeyAction::Kind::Extended:
          if (keys_.size() + 2 <= kKeyBufferSize) {
            keys_.push_back(0);
            keys_.push_back(action.code);
          }
          break;
        case KeyAction::Kind::ToggleFullScreen:
          ToggleFullScreen();
          break;
        case KeyAction::Kind::None:
          break;
      }
      break;
    }
    case SDL_TEXTINPUT:
      for (char c : TranslateText(event.text.text)) PushKey(static_cast<uint8_t>(c));
      break;
    default:
      break;
  }
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      OnCloseRequest();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      KeepMinimumSize(event.data1, event.data2);
      Redraw();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      Redraw();
      break;
    default:
      break;
  }
}

void SdlHost::HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) HandleEvent(event);
}

void SdlHost::PushKey(uint8_t code) {
  if (keys_.size() < kKeyBufferSize) keys_.push_back(code);
}

// Keyboard -----------------------------------------------------------------
// Without a window there is no keyboard either; the keys then read as Enter.

int SdlHost::ReadKey() {
  WaitUntilKeyWaiting();
  if (keys_.empty()) return '\r';
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

bool SdlHost::KeyWaiting() {
  ThrowIfQuit();
  if (window_ == nullptr) return true;
  HandlePendingEvents();
  ThrowIfQuit();
  if (!keys_.empty()) {
    idlePolls_ = 0;
    return true;
  }
  if (++idlePolls_ >= kIdlePollsBeforeResting) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 1) == 1) HandleEvent(event);
    ThrowIfQuit();
  }
  return !keys_.empty();
}

// The computer is playing: what the person types meanwhile is thrown away,
// but Space and Enter hurry it on.
Host::KeysTypedMeanwhile SdlHost::TakeKeysTypedMeanwhile() {
  ThrowIfQuit();
  if (window_ == nullptr) return {};
  HandlePendingEvents();
  ThrowIfQuit();
  KeysTypedMeanwhile typed;
  for (const uint8_t key : keys_) {
    if (key == ' ' || key == '\r')
      typed.hurry = true;
    else
      typed.other = true;
  }
  keys_.clear();
  return typed;
}

void SdlHost::WaitUntilKeyWaiting() {
  idlePolls_ = 0;
  ThrowIfQuit();
  if (window_ == nullptr) return;
  HandlePendingEvents();
  ThrowIfQuit();
  while (keys_.empty()) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 1) {
      HandleEvent(event);
    } else {
      SDL_Delay(10);  // the event queue failed: do not spin
    }
    ThrowIfQuit();
  }
  // However long the player took, the program's clock starts again.
  clock_.Stop();
}

}  // namespace zeno
