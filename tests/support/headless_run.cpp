/*
 * Runs the headless program as a child process in a fresh scratch directory and gathers what it
 * leaves behind: exit status, output, trace, messages and final state. RunGame fills the
 * directory, forks, waits for the child to end, and only then reads the files. A file that is
 * missing reads as empty, so a run that died early shows up as empty results beside its exit
 * status. All scratch directories share one root per process, which lets the clean-up remove them
 * together.
 */
#include "support/headless_run.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace zeno::testing {

// Only a regular file is read: a FIFO a test planted would hold the read.
std::string ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload returns false for a missing path instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return "";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary);
  out << contents;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::filesystem::path ScratchRoot() {
  // The process id keeps test programs running at the same time out of each other's directories.
  return std::filesystem::temp_directory_path() / ("zeno-" + std::to_string(::getpid()));
}

// The runs' directories go when every test of the process passed; after a
// failure they stay for a look.
class ScratchCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!::testing::UnitTest::GetInstance()->Failed()) {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchRoot(), ignored);
    }
  }
};
// The initializer registers the environment before main runs; googletest then owns and deletes it.
[[maybe_unused]] ::testing::Environment* const kCleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

// In the child, before the runner starts: the request's limits and user.
void ApplyLimits(const RunRequest& request) {
  if (request.fileSizeLimit != 0) {
    // Soft and hard limits are equal, so an unprivileged program cannot raise its own; the limit
    // and the ignored signal both survive execv.
    const rlimit limit{request.fileSizeLimit, request.fileSizeLimit};
    ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
  }
  if (request.user && request.user->uid != ::geteuid()) {
    // Groups and gid go first, since after setuid the process no longer has the privilege to
    // change them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(request.user->gid) != 0 ||
        ::setuid(request.user->uid) != 0)
      ::_exit(127);
  }
  // The pending alarm survives execv; if SIGALRM (14) ends the run, its exit status reads 142.
  if (request.timeLimitSeconds != 0) ::alarm(request.timeLimitSeconds);
}

}  // namespace

std::optional<RunUser> UnprivilegedUser() {
  // Without root the current user already serves, and ApplyLimits then has nothing to switch.
  if (::geteuid() != 0) return RunUser{::geteuid(), ::getegid()};
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
  return RunUser{nobody->pw_uid, nobody->pw_gid};
}

void ExpectWrittenSaveRestores(const std::filesystem::path& path, const std::string& planted) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;
  const std::string saved = ReadFile(path);
  if (saved == planted) return;  // not written by the run
  SaveRecord record{};
  // Guards the copy below against overrunning the record; a failed ASSERT leaves this function
  // only, and RunGame carries on.
  ASSERT_EQ(saved.size(), record.size()) << path;
  std::copy(saved.begin(), saved.end(), record.begin());
  EXPECT_EQ(CheckSavedGame(DecodeSaveRecord(record)), "") << "the run saved a game it would refuse";
}

std::filesystem::path ScratchDir(const std::string& tag) {
  static int counter = 0;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  // Parameterized tests have slashes in their names, which would otherwise nest directories.
  for (char& c : name)
    if (c == '/') c = '_';
  // The counter runs through the whole process, so two runs in one test get names such as "-run-1"
  // and "-run-2".
  std::filesystem::path dir = ScratchRoot() / (name + "-" + tag + "-" + std::to_string(++counter));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

DecodedSave HeadlessRun::Save() const {
  SaveRecord record{};
  EXPECT_EQ(state.size(), record.size());
  // A short state fills only the front of the record and leaves the rest zero; a long one is cut
  // off.
  std::copy_n(state.begin(), std::min(state.size(), record.size()), record.begin());
  return DecodeSaveRecord(record);
}

std::string HeadlessRun::File(const std::string& name) const {
  return ReadFile(dir / name);
}

HeadlessRun RunGame(const RunRequest& request) {
  HeadlessRun run;
  run.dir = ScratchDir("run");
  for (const auto& [name, contents] : request.files) WriteFile(run.dir / name, contents);
  for (const std::string& name : request.directories)
    std::filesystem::create_directories(run.dir / name);
  // Called last so that it finds the requested files and directories in place.
  if (request.prepare) request.prepare(run.dir);
  if (request.user) {
    // The user must reach the directory and may write in it.
    std::filesystem::permissions(run.dir.parent_path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    if (::chown(run.dir.c_str(), request.user->uid, request.user->gid) != 0)
      ADD_FAILURE() << "cannot give " << run.dir << " to the run's user";
  }
  // Read after prepare and before the fork, so a save planted by the test can be told from one the
  // run wrote.
  const std::string plantedSave = ReadFile(run.dir / "Zenos.sav");

  std::vector<std::string> args = {ZENO_HEADLESS_EXE, "--keys",      request.keys,
                                   "--clock",         request.clock, "--trace",
                                   "trace.txt",       "--state-out", "state.bin"};
  args.insert(args.end(), request.extraArgs.begin(), request.extraArgs.end());

  pid_t pid = ::fork();
  if (pid == 0) {
    // Comes before the redirections so that their relative names land in the run's directory.
    if (::chdir(run.dir.c_str()) != 0) ::_exit(127);
    FILE* out = std::freopen("stdout.txt", "w", stdout);
    FILE* err = std::freopen("stderr.txt", "w", stderr);
    (void)out;
    (void)err;
    // The output files are already open here, so switching user cannot keep the child from writing
    // to them.
    ApplyLimits(request);
    // The pointers lead into the strings of args, which must stay unchanged until execv; the list
    // has to end with a null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A run ended by a signal reports 128 plus its number, so SIGKILL (9) gives 137; 127 can mean
  // that the child failed before the program started.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.console = ReadFile(run.dir / "stdout.txt");
  run.errors = ReadFile(run.dir / "stderr.txt");
  run.trace = Lines(ReadFile(run.dir / "trace.txt"));
  for (const std::string& line : run.trace) {
    // The marker is five characters long, so "7 MSG HELLO" yields "HELLO"; lines without it stay
    // in the trace only.
    size_t at = line.find(" MSG ");
    if (at != std::string::npos) run.messages.push_back(line.substr(at + 5));
  }
  std::string state = ReadFile(run.dir / "state.bin");
  run.state.assign(state.begin(), state.end());
  ExpectWrittenSaveRestores(run.dir / "Zenos.sav", plantedSave);
  return run;
}

}  // namespace zeno::testing
