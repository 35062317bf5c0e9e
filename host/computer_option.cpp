/*
 * Turns a list such as 2,3 into the computer's seats, or gives a message and leaves the caller's
 * seats as they were.
 */
#include "host/computer_option.h"

namespace zeno {

std::string ParseComputerSeats(const std::string& list, ComputerSeats& seats) {
  const std::string refusal =
      "bad --computer " + list + " (want players 1 to 4 separated by commas, such as 2,3)";
  // Starts as a copy so that the other fields of `seats` survive; only the seat array is cleared.
  ComputerSeats parsed = seats;
  parsed.seat = {};
  bool wantDigit = true;
  for (char c : list) {
    if (wantDigit && c >= '1' && c <= '4' && !parsed.seat[c - '0']) {
      parsed.seat[c - '0'] = Strategy::Computer;
    } else if (!wantDigit && c == ',') {
    } else {
      return refusal;
    }
    wantDigit = !wantDigit;
  }
  if (wantDigit) return refusal;  // empty, or ending in a comma
  seats = parsed;
  return "";
}

}  // namespace zeno
