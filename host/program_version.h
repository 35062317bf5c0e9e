// The version of the game and its runner, as the build names it.
#pragma once

namespace zeno {

extern const char kProgramVersion[];

}  // namespace zeno
