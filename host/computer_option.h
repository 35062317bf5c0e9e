// The --computer option of both programs: the players the computer plays.
#pragma once

#include <string>

#include "game/computer_seats.h"

namespace zeno {

// "2" or "2,3,4": players 1 to 4, each once. Gives an error message, or "".
std::string ParseComputerSeats(const std::string& list, ComputerSeats& seats);

}  // namespace zeno
