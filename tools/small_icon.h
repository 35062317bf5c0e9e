// The desktop icons for panels and menus (16, 32 and 48 px): the galaxy map
// drawn anew with a few large shapes, since the map's own fine dots vanish
// when a desktop scales its screenshot down.
#pragma once

#include "host/headless/png_writer.h"

namespace zeno {

// A size x size picture: the black map square with its grey frame and grid,
// yellow sector dots and the first race's home ring, in the game's colours.
RgbImage DrawSmallIcon(int size);

}  // namespace zeno
