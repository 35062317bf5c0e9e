// Runs the headless game executable in a scratch directory and collects what
// it leaves behind: exit status, console output, trace, state, screenshot.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/save_record.h"

namespace zeno::testing {

struct HeadlessRun {
  int exitStatus = -1;
  std::string console;  // what the program wrote to stdout
  std::string errors;   // what it wrote to stderr
  std::vector<std::string> trace;
  std::vector<std::string> messages;  // the texts of the MSG lines, in order
  std::vector<uint8_t> state;         // the --state-out record
  std::filesystem::path dir;          // the directory it ran in

  DecodedSave Save() const;
  std::string File(const std::string& name) const;  // contents of a file it left
};

// A user without root's rights, for runs in which permission bits must count.
struct RunUser {
  uid_t uid = 0;
  gid_t gid = 0;
};
// The test's own user when it is not root; else "nobody", or nothing when
// there is no such user.
std::optional<RunUser> UnprivilegedUser();

// Seconds after which a run that should end at once counts as hung.
constexpr unsigned kHangSeconds = 60;

struct RunRequest {
  std::string keys;
  std::string clock = "00:00:00.00";
  std::vector<std::string> extraArgs;
  // Files to place in the run directory first (name, contents).
  std::vector<std::pair<std::string, std::string>> files;
  // Directories to make there first (a directory where a file should go makes its writes fail).
  std::vector<std::string> directories;
  // Anything else to set up in the run directory (links, modes) before the run.
  std::function<void(const std::filesystem::path& dir)> prepare;
  // Limits of the runner's process. A run still going after `timeLimitSeconds`
  // is killed (exit status 128 + SIGALRM), so that a hang fails the test.
  // A write past `fileSizeLimit` bytes fails with EFBIG, as on a full disk.
  unsigned timeLimitSeconds = 0;
  size_t fileSizeLimit = 0;
  // The user the runner runs as; the run directory is made theirs.
  std::optional<RunUser> user;
};

// A fresh directory under the test's temp folder for each call. A saved game
// that the run writes must pass the restore's check.
HeadlessRun RunGame(const RunRequest& request);

// A saved game at `path` that differs from what the test `planted` there
// was written by the program: it must pass the restore's check.
void ExpectWrittenSaveRestores(const std::filesystem::path& path, const std::string& planted);

// The whole file; "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// A scratch directory unique to the running test.
std::filesystem::path ScratchDir(const std::string& tag);

}  // namespace zeno::testing
