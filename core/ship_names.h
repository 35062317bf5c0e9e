// The names a new game gives the motherships: the race's prefix and the
// slot's Roman numeral ("GORREA II"); the combined force is named like slot 3.
#pragma once

#include <string>

namespace zeno {

std::string NewGameShipName(int player, int slot);

}  // namespace zeno
