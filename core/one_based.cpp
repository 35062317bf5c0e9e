/*
 * Reports a bad table index and ends the program, flushing stderr itself because abort need not do
 * so.
 */
#include "core/one_based.h"

#include <cstdio>
#include <cstdlib>

namespace zeno {

void OneBasedIndexFault(int index, std::size_t size) {
  std::fprintf(stderr, "zenosphere: internal error: table index %d outside 1..%zu\n", index, size);
  std::fflush(stderr);
  std::abort();
}

}  // namespace zeno
