// What went wrong with a file or the printer, in words a player reads on the
// message line: upper case and short ("READ-ONLY FILE SYSTEM").
#pragma once

#include <string>

namespace zeno {

// Failures of a file that are no system error, below every error number.
constexpr int kFileTooShort = -1;    // it ends before the whole record
constexpr int kNotRegularFile = -2;  // a FIFO, a device or a directory stands there

// The reason for a system error number (errno). Numbers without words of
// their own are named by the system's text when it is short, else by number.
std::string ErrorWords(int error);

// The longest text ErrorWords gives, so that a message made with it fits the
// message line.
constexpr size_t kMaxErrorWords = 28;

// The reason as a message on the error stream gives it: the system's text
// ("No space left on device"), or the failures above as "Not a regular file".
std::string ErrorText(int error);

}  // namespace zeno
