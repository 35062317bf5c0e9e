// The window's icon, drawn from the game's own look: a corner of the galaxy
// map, a framed grid of sectors with yellow stars, and the four races' home
// sectors in their colours at the corners, as a four-player game starts.
#pragma once

#include <cstdint>
#include <vector>

namespace zeno {

// `size` x `size` opaque pixels, row by row, as 0xAARRGGBB; round shapes are
// smoothed at their rims.
std::vector<uint32_t> DrawWindowIcon(int size);

}  // namespace zeno
