// How quickly and how cheaply the real window answers keys: presses a series
// of keys in turn (through the XTEST extension, as a keyboard would), watches
// the window for changes (through the DAMAGE extension), and tells the time
// from each key to the last change of the screen that followed it, and the CPU
// time the game's process (and the X server's) spent per key.
//
//   zeno_key_latency --window ID --pid PID [--x-pid PID] [--keys Right,Left]
//                    [--count N] [--interval-ms MS] [--idle-ms MS]
//
// The keys are pressed every MS milliseconds (150 unless told), taking turns
// from the list; a change of the window within that time counts for the key
// before it. The process CPU is read from /proc/PID/stat before and after the
// series; an idle stretch of the given length (5000 ms unless told) before the
// series gives the CPU the process spends waiting, which is taken off.
//
// Exit status: 0 the figures were taken, 1 keys went unanswered, 2 the display,
// its extensions or the process could not be used.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// User and system CPU of a process in milliseconds, all its threads together.
std::optional<double> CpuMs(long pid) {
  if (pid <= 0) return std::nullopt;
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::strtoull(field.c_str(), nullptr, 10);
    if (i == 15) stime = std::strtoull(field.c_str(), nullptr, 10);
  }
  return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t i =
      std::min(values.size() - 1, static_cast<size_t>(share * (values.size() - 1) + 0.5));
  return values[i];
}

struct Options {
  Window window = 0;
  long pid = 0;
  long xPid = 0;
  std::vector<std::string> keys = {"Right", "Left"};
  int count = 100;
  int intervalMs = 150;
  int idleMs = 5000;
};

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--window") {
      options.window = std::strtoul(value, nullptr, 0);
    } else if (name == "--pid") {
      options.pid = std::atol(value);
    } else if (name == "--x-pid") {
      options.xPid = std::atol(value);
    } else if (name == "--keys") {
      options.keys = SplitCommas(value);
    } else if (name == "--count") {
      options.count = std::atoi(value);
    } else if (name == "--interval-ms") {
      options.intervalMs = std::atoi(value);
    } else if (name == "--idle-ms") {
      options.idleMs = std::atoi(value);
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.window == 0 || options.pid <= 0 || options.keys.empty() ||
      options.count <= 0 || options.intervalMs <= 0 || options.idleMs < 0)
    return std::nullopt;
  return options;
}

// Takes the window's change reports until `until`; gives the moment of the
// first and of the last.
struct Changes {
  std::optional<Clock::time_point> first, last;
};

Changes WatchUntil(Display* display, int damageEvent, Clock::time_point until) {
  Changes changes;
  const int fd = ConnectionNumber(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damageEvent + XDamageNotify) continue;
      const Clock::time_point now = Clock::now();
      if (!changes.first) changes.first = now;
      changes.last = now;
    }
    const double left = MsSince(Clock::now(), until);
    if (left <= 0) return changes;
    pollfd wait{fd, POLLIN, 0};
    poll(&wait, 1, std::max(1, static_cast<int>(left)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: zeno_key_latency --window ID --pid PID [--x-pid PID] [--keys K1,K2]\n"
                 "         [--count N] [--interval-ms MS] [--idle-ms MS]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
    std::fprintf(stderr, "the display lacks the DAMAGE or XTEST extension\n");
    return 2;
  }
  std::vector<KeyCode> codes;
  for (const std::string& key : options->keys) {
    const KeySym symbol = XStringToKeysym(key.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
      std::fprintf(stderr, "no such key: %s\n", key.c_str());
      return 2;
    }
    codes.push_back(code);
  }
  XDamageCreate(display, options->window, XDamageReportRawRectangles);
  XSync(display, False);

  // The process at rest, then answering keys.
  const std::optional<double> idleStart = CpuMs(options->pid);
  const Clock::time_point idleFrom = Clock::now();
  WatchUntil(display, damageEvent, idleFrom + std::chrono::milliseconds(options->idleMs));
  const std::optional<double> idleEnd = CpuMs(options->pid);
  const double idleWallMs = MsSince(idleFrom, Clock::now());
  if (!idleStart || !idleEnd) {
    std::fprintf(stderr, "the process %ld cannot be read\n", options->pid);
    return 2;
  }

  const std::optional<double> xStart = CpuMs(options->xPid);
  const std::optional<double> cpuStart = CpuMs(options->pid);
  const Clock::time_point seriesFrom = Clock::now();
  std::vector<double> lastMs, firstMs;
  int unanswered = 0;
  for (int i = 0; i < options->count; ++i) {
    const KeyCode code = codes[static_cast<size_t>(i) % codes.size()];
    const Clock::time_point sent = Clock::now();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    const Changes changes =
        WatchUntil(display, damageEvent, sent + std::chrono::milliseconds(options->intervalMs));
    if (!changes.last) {
      ++unanswered;
      continue;
    }
    firstMs.push_back(MsSince(sent, *changes.first));
    lastMs.push_back(MsSince(sent, *changes.last));
  }
  const double seriesWallMs = MsSince(seriesFrom, Clock::now());
  const std::optional<double> cpuEnd = CpuMs(options->pid);
  const std::optional<double> xEnd = CpuMs(options->xPid);
  XCloseDisplay(display);
  if (!cpuEnd) {
    std::fprintf(stderr, "the process %ld ended\n", options->pid);
    return 2;
  }

  const double idleShare = (*idleEnd - *idleStart) / std::max(1.0, idleWallMs);
  const double spent = *cpuEnd - *cpuStart;
  const double net = spent - idleShare * seriesWallMs;
  std::printf("keys: %d, answered: %zu\n", options->count, lastMs.size());
  std::printf("idle: %.2f %% of a core\n", 100 * idleShare);
  std::printf("cpu per key: %.2f ms (%.2f ms less idle)\n", spent / options->count,
              net / options->count);
  if (xStart && xEnd)
    std::printf("x server cpu per key: %.2f ms\n", (*xEnd - *xStart) / options->count);
  std::printf("key to first change: median %.1f ms, 90th percentile %.1f ms\n",
              Percentile(firstMs, 0.5), Percentile(firstMs, 0.9));
  std::printf("key to last change: median %.1f ms, 90th percentile %.1f ms, max %.1f ms\n",
              Percentile(lastMs, 0.5), Percentile(lastMs, 0.9), Percentile(lastMs, 1.0));
  return unanswered == 0 ? 0 : 1;
}
