#include "platform/regular_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/error_words.h"

namespace zeno {

namespace {

// Links followed before a chain counts as a loop: the most the system follows
// when it opens a name, so that the save takes the chains the restore takes.
constexpr int kMaxLinks = 40;

#ifdef __EMSCRIPTEN__
// The browser's file system has one user and takes no flags here.
constexpr int kAsTheWriterIs = 0;
#else
// Checked with the effective ids, as the write itself would be.
constexpr int kAsTheWriterIs = AT_EACCESS;
#endif

// The folder part of `path`, with its slash ("" for a name alone).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The rename is made lasting by syncing the folder that holds both names.
int SyncFolder(const std::string& folder) {
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return 0;  // a folder we may not read: the rename stands unsynced
  int error = 0;
  if (::fsync(dir) != 0 && errno != EINVAL) error = errno;  // EINVAL: cannot be synced
  ::close(dir);
  return error;
}

// What stands at `target` now: nothing (the write makes it), a regular file
// a plain write may replace (its permission bits in `mode`), or an error.
int CheckReplaceable(const std::string& target, bool& exists, mode_t& mode) {
  struct stat old {};
  exists = ::stat(target.c_str(), &old) == 0;
  if (!exists) return errno == ENOENT ? 0 : errno;
  if (!S_ISREG(old.st_mode)) return kNotRegularFile;
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, kAsTheWriterIs) != 0) return errno;
  mode = static_cast<mode_t>(old.st_mode & 0777);
  return 0;
}

// Writes the new contents under `temp`, made afresh.
int WriteTemporary(const std::string& temp, std::string_view bytes, bool keepMode, mode_t mode,
                   Flush flush) {
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return errno;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  int error = 0;
  // The old file's bits are given in full, whatever the umask takes from a new one.
  if ((keepMode && ::fchmod(fd, mode) != 0) || !WriteAll(fd, bytes) ||
      (flush == Flush::ToDisk && ::fsync(fd) != 0))
    error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, int& error, mode_t mode) {
  // Looked at first, so that a device is never opened at all.
  struct stat before {};
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
    error = kNotRegularFile;
    return -1;
  }
  // Without O_NONBLOCK, a FIFO put there since would hold the open until a
  // writer or reader came.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0)
    error = errno;
  else if (!S_ISREG(opened.st_mode))
    error = kNotRegularFile;
  else if ((error = ClearNonBlocking(fd)) == 0)
    return fd;
  ::close(fd);
  return -1;
}

int ClearNonBlocking(int fd) {
  const int status = ::fcntl(fd, F_GETFL);
  if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) return errno;
  return 0;
}

int ReadAtMost(int fd, size_t limit, std::string& bytes) {
  constexpr size_t kChunk = 64 * 1024;
  bytes.clear();
  while (bytes.size() < limit) {
    const size_t done = bytes.size();
    bytes.resize(done + std::min(kChunk, limit - done));
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    const int error = errno;
    bytes.resize(done + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n == 0) break;
    if (n < 0 && error != EINTR) return error;
  }
  return 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

int LinkTarget(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0;; ++links) {
    struct stat here {};
    if (::lstat(target.c_str(), &here) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(here.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;
    char text[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), text, sizeof text);
    if (n < 0) return errno;
    if (static_cast<size_t>(n) == sizeof text) return ENAMETOOLONG;
    const std::string next(text, static_cast<size_t>(n));
    // A relative link is read from the folder that holds it.
    target = next.starts_with('/') ? next : FolderOf(target) + next;
  }
}

int ReplaceFile(const std::string& path, std::string_view bytes, Flush flush) {
  std::string target;
  bool exists = false;
  mode_t mode = 0644;
  if (int error = LinkTarget(path, target); error != 0) return error;
  if (int error = CheckReplaceable(target, exists, mode); error != 0) return error;
  const std::string temp = target + ".tmp";
  int error = WriteTemporary(temp, bytes, exists, mode, flush);
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return error;
  }
  return flush == Flush::ToDisk ? SyncFolder(FolderOf(target)) : 0;
}

}  // namespace zeno
