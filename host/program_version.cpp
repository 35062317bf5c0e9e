#include "host/program_version.h"

namespace zeno {

// ZENO_VERSION comes from the project's version in the build.
const char kProgramVersion[] = ZENO_VERSION;

}  // namespace zeno
