/*
 * Reads typed text in one pass from left to right, with DigitValue judging each character against
 * the base that an optional "$" selects.
 */
#include "core/number_parse.h"

namespace zeno {

namespace {

std::optional<int> DigitValue(char ch, int base) {
  int v = -1;
  if (ch >= '0' && ch <= '9') v = ch - '0';
  if (ch >= 'A' && ch <= 'F') v = ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') v = ch - 'a' + 10;
  // Letters have the values 10..15, so this test refuses them in decimal.
  if (v < 0 || v >= base) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int16_t> ParseNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // Catches empty text as well as a lone "-" or "$".
  if (i == text.size()) return std::nullopt;
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const std::optional<int> digit = DigitValue(text[i], base);
    if (!digit) return std::nullopt;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(*digit);
  }
  // Unsigned arithmetic wraps, so long input cannot overflow into undefined behaviour. "-1"
  // becomes 65535 in the low 16 bits and returns as -1, while "40000" returns as -25536.
  if (negative) value = 0u - value;
  return static_cast<int16_t>(static_cast<uint16_t>(value));  // kept to 16 bits
}

}  // namespace zeno
