// The program's top level: start-up in its fixed order, the set-up screen and
// the endless turn loop. Returns the exit status.
#pragma once

#include "platform/host.h"

namespace zeno {

int RunProgram(Host& host);

}  // namespace zeno
