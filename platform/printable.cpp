/*
 * Maps text byte by byte, so the length never changes.
 */
#include "platform/printable.h"

namespace zeno {

std::string PrintableText(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = PrintableChar(ch);
  return out;
}

}  // namespace zeno
