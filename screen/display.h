// Everything the game draws and reads through: the platform services, the
// graphics and text screens, and the display operations of the game screen.
#pragma once

#include "draw/graphics.h"
#include "draw/text_screen.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "screen/colours.h"
#include "screen/galaxy_map.h"
#include "screen/intro.h"
#include "screen/key_entry.h"
#include "screen/layout.h"
#include "screen/message_line.h"
#include "screen/ship_panel.h"
