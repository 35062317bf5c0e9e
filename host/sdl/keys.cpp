#include "host/sdl/keys.h"

#include <array>

namespace zeno {

namespace {

struct KeyEntry {
  SDL_Scancode scancode;
  uint8_t code;
};

// Keys that give a character code of their own.
constexpr std::array<KeyEntry, 5> kControlKeys{{
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
}};

// Grey keys and function keys: 0 and the PC scan code.
constexpr std::array<KeyEntry, 20> kExtendedKeys{{
    {SDL_SCANCODE_UP, 72},     {SDL_SCANCODE_DOWN, 80},     {SDL_SCANCODE_LEFT, 75},
    {SDL_SCANCODE_RIGHT, 77},  {SDL_SCANCODE_HOME, 71},     {SDL_SCANCODE_END, 79},
    {SDL_SCANCODE_PAGEUP, 73}, {SDL_SCANCODE_PAGEDOWN, 81}, {SDL_SCANCODE_INSERT, 82},
    {SDL_SCANCODE_DELETE, 83}, {SDL_SCANCODE_F1, 59},       {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},     {SDL_SCANCODE_F4, 62},       {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},     {SDL_SCANCODE_F7, 65},       {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},     {SDL_SCANCODE_F10, 68},
}};

// The keypad as cursor keys (NumLock off, or on with Shift held). Otherwise
// its digits arrive as text instead.
constexpr std::array<KeyEntry, 10> kKeypadCursorKeys{{
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
}};

template <size_t N>
const KeyEntry* Find(const std::array<KeyEntry, N>& table, SDL_Scancode scancode) {
  for (const KeyEntry& entry : table)
    if (entry.scancode == scancode) return &entry;
  return nullptr;
}

bool IsEnter(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
}

}  // namespace

KeyAction TranslateKeyDown(SDL_Scancode scancode, uint16_t modifiers, bool repeat,
                           bool textFollows) {
  // Modifiers are bit sets: a lock being on must not hide Alt.
  const bool alt = (modifiers & KMOD_ALT) != 0;
  if (alt && IsEnter(scancode)) {
    if (repeat) return {};
    return {KeyAction::Kind::ToggleFullScreen, 0};
  }
  if (const KeyEntry* entry = Find(kControlKeys, scancode))
    return {KeyAction::Kind::Code, entry->code};
  if (const KeyEntry* entry = Find(kExtendedKeys, scancode))
    return {KeyAction::Kind::Extended, entry->code};
  if (const KeyEntry* entry = Find(kKeypadCursorKeys, scancode); entry != nullptr && !textFollows)
    return {KeyAction::Kind::Extended, entry->code};
  return {};
}

std::string TranslateText(std::string_view utf8) {
  // Every byte of a multi-byte UTF-8 sequence is 0x80 or above, so keeping
  // the printable ASCII bytes keeps exactly the printable ASCII characters.
  std::string codes;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) codes.push_back(c);
  }
  return codes;
}

}  // namespace zeno
