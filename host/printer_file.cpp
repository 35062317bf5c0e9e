#include "host/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/regular_file.h"

namespace zeno {

// Opened for each write and closed after it, so that the file is complete
// whenever the game ends, and a file put in its place since is looked at anew.
bool AppendToPrinterFile(std::string_view bytes, int& error, const std::string& path) {
  if (bytes.empty()) return true;
  const int fd = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, error);
  if (fd < 0) return false;
  error = WriteAll(fd, bytes) ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0;
}

}  // namespace zeno
