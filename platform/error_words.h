// What went wrong with a file or the printer, in words a player reads on the
// message line: upper case and short ("READ-ONLY FILE SYSTEM").
#pragma once

#include <string>

namespace zeno {

// The reason for a system error number (errno). Numbers without words of
// their own are named by the system's text when it is short, else by number.
std::string ErrorWords(int error);

// The longest text ErrorWords gives, so that a message made with it fits the
// message line.
constexpr size_t kMaxErrorWords = 28;

}  // namespace zeno
