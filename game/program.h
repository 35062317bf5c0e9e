// The program's top level: start-up in its fixed order, the set-up screen and
// the endless turn loop. Returns the exit status.
#pragma once

#include "game/computer_seats.h"
#include "platform/host.h"

namespace zeno {

// `computer` names the seats the computer plays; by default none.
int RunProgram(Host& host, const ComputerSeats& computer = {});

}  // namespace zeno
