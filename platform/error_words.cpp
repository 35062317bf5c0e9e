#include "platform/error_words.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace zeno {

namespace {

struct Reason {
  int error;
  std::string_view words;
};

// The failures a save, a restore or the printer file can meet.
constexpr Reason kReasons[] = {
    {EACCES, "PERMISSION DENIED"},
    {EPERM, "NOT PERMITTED"},
    {EROFS, "READ-ONLY FILE SYSTEM"},
    {ENOSPC, "DISK FULL"},
    {EDQUOT, "DISK QUOTA EXCEEDED"},
    {EFBIG, "FILE TOO LARGE"},
    {EISDIR, "IS A DIRECTORY"},
    {ENOTDIR, "NOT A DIRECTORY"},
    {ENOENT, "FILE NOT FOUND"},
    {EEXIST, "FILE ALREADY EXISTS"},
    {ENAMETOOLONG, "FILE NAME TOO LONG"},
    {ELOOP, "TOO MANY SYMBOLIC LINKS"},
    {EMFILE, "TOO MANY OPEN FILES"},
    {ENFILE, "TOO MANY OPEN FILES"},
    {EBUSY, "DEVICE BUSY"},
    {ETXTBSY, "FILE BUSY"},
    {ENODEV, "NO SUCH DEVICE"},
    {ENXIO, "NO SUCH DEVICE"},
    {ENOMEM, "OUT OF MEMORY"},
    {ESTALE, "STALE FILE HANDLE"},
    {EIO, "I/O ERROR"},
    {kFileTooShort, "FILE TOO SHORT"},
    {kNotRegularFile, "NOT A REGULAR FILE"},
};

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// strerror_r gives the text on glibc (the GNU form) and fills the buffer
// elsewhere, as in the browser's C library (the POSIX form).
[[maybe_unused]] const char* SystemText(const char* result, const char* /*buffer*/) {
  return result;
}
[[maybe_unused]] const char* SystemText(int result, const char* buffer) {
  return result == 0 ? buffer : nullptr;
}

}  // namespace

std::string ErrorWords(int error) {
  for (const Reason& reason : kReasons)
    if (reason.error == error) return std::string(reason.words);
  // The program sets no locale, so the system's texts are the English ones.
  char buffer[128] = {};
  const char* text = SystemText(strerror_r(error, buffer, sizeof buffer), buffer);
  const std::string_view words = text != nullptr ? text : "";
  if (!words.empty() && words.size() <= kMaxErrorWords && !words.starts_with("Unknown error"))
    return UpperCased(words);
  return "ERROR " + std::to_string(error);
}

std::string ErrorText(int error) {
  if (error >= 0) return std::strerror(error);
  std::string text = ErrorWords(error);
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
  return text;
}

}  // namespace zeno
