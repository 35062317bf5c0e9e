// Text for the screen and the printer: only the printable ASCII characters
// (blank to "~") go out as they are; any other byte becomes "?", so that a
// control code from a file can neither steer a printer nor hide on screen.
#pragma once

#include <string>
#include <string_view>

namespace zeno {

constexpr char PrintableChar(char ch) {
  return ch >= ' ' && ch <= '~' ? ch : '?';
}

std::string PrintableText(std::string_view text);

}  // namespace zeno
