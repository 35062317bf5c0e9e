#include "host/web/web_host.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "host/printer_file.h"
#include "persist/saved_game.h"

namespace zeno {

namespace {

// Waits are gathered until this much has built up, then slept off at once.
constexpr uint64_t kSleepQuantumUs = 1000;
// A loop that only asks whether a key is waiting lets the browser run after
// this many questions, so that keys can arrive and the picture can show.
constexpr int kIdlePollsBeforeResting = 1000;
constexpr int kRestMs = 4;
// In the page's memory, outside the stored folder.
constexpr char kPrinterFolder[] = "/tmp/";

// The page's script (host/web/page.js) holds the keys, the canvas, the
// speaker, the printer's text and the console; these are its doors.

EM_JS(double, PageMicros, (), { return performance.now() * 1000; });

uint64_t PageNow() {
  return static_cast<uint64_t>(PageMicros());
}

EM_JS(int, PageKeyCount, (), { return Zeno.keyCount(); });

EM_JS(int, PageTakeKey, (), { return Zeno.keys.length ? Zeno.keys.shift() : 13; });

// Resolves when a key is there; the page marks itself as waiting meanwhile.
EM_ASYNC_JS(void, PageWaitForKey, (), { await Zeno.waitForKey(); });

// The bodies stay single calls: clang-format takes them for C++.
EM_ASYNC_JS(void, PageSleep, (int ms), { await Zeno.sleep(ms); });

EM_JS(void, PageShow, (const uint32_t* pixels, int width, int height, int top, int bottom),
      { Zeno.show(HEAPU32, pixels >> 2, width, height, top, bottom); });

EM_JS(void, PageTone, (int hz, double atUs), { Zeno.tone(hz, atUs); });

EM_JS(void, PageOfferPrinted, (const char* path, const char* name),
      { Zeno.offerPrinted(UTF8ToString(path), UTF8ToString(name)); });

EM_JS(void, PageConsoleLine, (const char* text, int length),
      { Zeno.consoleLine(UTF8ToString(text, length)); });

// The time of day: hours, minutes, seconds and hundredths packed into one.
EM_JS(int, PageTimeOfDay, (), { return Zeno.timeOfDay(); });

EM_JS(void, PageCloseDisplay, (), { Zeno.closeDisplay(); });

EM_JS(void, PageProgramEnded, (), { Zeno.programEnded(); });

EM_JS(void, PageMessageShown, (const char* text, int length),
      { Zeno.messageShown(UTF8ToString(text, length)); });

// Copies the in-memory disk's saved game into the browser's storage.
EM_ASYNC_JS(void, PageStoreFiles, (), { await Zeno.storeFiles(); });

}  // namespace

// Display ------------------------------------------------------------------

void WebHost::CloseDisplay() {
  PageCloseDisplay();
}

void WebHost::ProgramEnded() {
  PageProgramEnded();
}

// Only the rows that changed are put into the canvas.
void WebHost::Present(const Screen& screen) {
  idlePolls_ = 0;
  RenderScreen(screen, frame_);
  const int width = frame_.width;
  int top = 0;
  int bottom = frame_.height;
  if (previous_.width == width && previous_.height == frame_.height) {
    auto rowSame = [&](int y) {
      const auto start = static_cast<size_t>(y) * width;
      return std::equal(frame_.pixels.begin() + start, frame_.pixels.begin() + start + width,
                        previous_.pixels.begin() + start);
    };
    while (top < bottom && rowSame(top)) ++top;
    while (bottom > top && rowSame(bottom - 1)) --bottom;
    if (top == bottom) return;
  }
  PageShow(frame_.pixels.data(), width, frame_.height, top, bottom);
  std::swap(frame_, previous_);
}

// Keyboard -----------------------------------------------------------------

int WebHost::ReadKey() {
  WaitUntilKeyWaiting();
  return PageTakeKey();
}

bool WebHost::KeyWaiting() {
  if (PageKeyCount() > 0) {
    idlePolls_ = 0;
    return true;
  }
  if (++idlePolls_ >= kIdlePollsBeforeResting) {
    idlePolls_ = 0;
    PageSleep(kRestMs);
  }
  return PageKeyCount() > 0;
}

// Waiting for a key is when a save just made is stored: the game asks for
// one after every save.
void WebHost::WaitUntilKeyWaiting() {
  idlePolls_ = 0;
  KeepSaveIfChanged();
  if (PageKeyCount() == 0) PageWaitForKey();
  // However long the player took, the program's clock starts again.
  clock_.Stop();
}

void WebHost::KeepSaveIfChanged() {
  struct stat info {};
  std::string stamp;
  if (::stat(kSaveFileName, &info) == 0) {
    stamp = std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
            std::to_string(info.st_mtime);
  }
  if (stamp == savedStamp_) return;
  PageStoreFiles();
  savedStamp_ = stamp;
}

// Speaker ------------------------------------------------------------------

// Tones are stamped on the program's clock, which may run a little ahead of
// the page's while short waits gather, or behind it after a timer woke late;
// the page schedules them at that moment.
void WebHost::StartTone(unsigned hz) {
  idlePolls_ = 0;
  PageTone(static_cast<int>(hz), static_cast<double>(clock_.At(PageNow())));
}

// Time ---------------------------------------------------------------------

// The sleep aims at the moment the program's clock has come to; waits
// shorter than a millisecond gather and are slept off together.
void WebHost::WaitMicroseconds(uint32_t us) {
  idlePolls_ = 0;
  const uint64_t deadline = clock_.Wait(us, PageNow());
  if (deadline >= PageNow() + kSleepQuantumUs) SleepUntil(deadline);
}

void WebHost::SleepUntil(uint64_t deadlineUs) {
  for (;;) {
    const uint64_t now = PageNow();
    if (now + kSleepQuantumUs > deadlineUs) return;
    PageSleep(static_cast<int>((deadlineUs - now) / 1000));
  }
}

TimeOfDay WebHost::Now() {
  int hundredths = PageTimeOfDay();
  TimeOfDay t;
  t.hundredths = hundredths % 100;
  hundredths /= 100;
  t.seconds = hundredths % 60;
  hundredths /= 60;
  t.minutes = hundredths % 60;
  t.hours = hundredths / 60;
  return t;
}

// Printer and console -------------------------------------------------------

// The printer file is written as every backend writes it, in the page's
// memory rather than the folder kept in the browser's storage, so that it
// lasts only as long as the page; the page offers it after each line.
bool WebHost::PrinterWrite(std::string_view bytes, int& error) {
  const std::string path = std::string(kPrinterFolder) + kPrinterFileName;
  if (!AppendToPrinterFile(bytes, error, path)) return false;
  if (!bytes.empty()) PageOfferPrinted(path.c_str(), kPrinterFileName);
  return true;
}

void WebHost::ConsoleLine(std::string_view line) {
  PageConsoleLine(line.data(), static_cast<int>(line.size()));
}

// The page tells below the picture which keys the message line's prompt takes.
void WebHost::MessageShown(std::string_view text) {
  PageMessageShown(text.data(), static_cast<int>(text.size()));
}

}  // namespace zeno
