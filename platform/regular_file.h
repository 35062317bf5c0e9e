// The files the game and its runner read and write by name: only regular
// files, opened without waiting on a FIFO or a device, and replaced whole
// through a temporary so that a failed write leaves the old file as it was.
// A symbolic link is followed for reading and for writing alike: a write
// replaces the file at the end of the link, and the link stays.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zeno {

// Opens `path` with open(2)'s `flags` (O_CREAT makes it with `mode`, less
// the umask) and keeps it only if it is a regular file. A FIFO, a device or a
// directory is refused before it is opened, and the open never waits.
// Gives the descriptor (closed on exec), or -1 with `error` set: an error
// number, or kNotRegularFile.
int OpenRegularFile(const std::string& path, int flags, int& error, mode_t mode = 0666);

// Makes the reads and writes of `fd`, opened with O_NONBLOCK so that the
// open never waited, wait as usual again. Gives 0 or the error number.
int ClearNonBlocking(int fd);

// Reads until the end of the file or until `limit` bytes are in `bytes`,
// going on after a signal. Gives 0 or the error number.
int ReadAtMost(int fd, size_t limit, std::string& bytes);

// Writes all of `bytes`, going on after a signal; false with errno set.
bool WriteAll(int fd, std::string_view bytes);

// The file a write to `path` lands on: `path` itself, or the end of its chain
// of symbolic links, which need not exist yet. Gives 0 or an error number.
int LinkTarget(const std::string& path, std::string& target);

// How far a replacement is made lasting before it counts as done.
enum class Flush {
  ToDisk,  // the file and its folder synced: the new contents outlive a crash of the system
  None,    // left to the system: enough for files only a failure of the program must spare
};

// Makes `bytes` the whole contents of `path` (of the file at the end of its
// links): written beside it under its name and ".tmp" (whatever lies there
// is removed, never written through), flushed as `flush` says, then renamed
// over it.
// The new file keeps the old one's permission bits. An existing file that is
// not regular, or that a plain write would be refused, is left alone. Gives 0
// or the error (an error number, or kNotRegularFile); on a failure the
// temporary is gone and any old file is whole.
int ReplaceFile(const std::string& path, std::string_view bytes, Flush flush);

}  // namespace zeno
