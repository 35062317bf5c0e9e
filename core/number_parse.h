// The typed text of a number entry as a 16-bit number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeno {

// Leading blanks, an optional sign, then decimal digits or "$" and hexadecimal
// digits, kept to 16 bits. Anything else, or no digit at all, is no number.
std::optional<int16_t> ParseNumber(std::string_view text);

}  // namespace zeno
