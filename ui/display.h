// Everything the game draws and reads through: the platform services, the
// graphics and text screens, and the display operations of the game screen.
#pragma once

#include "ui/colours.h"
#include "ui/cursor.h"
#include "ui/galaxy_map.h"
#include "ui/graphics.h"
#include "ui/intro.h"
#include "ui/layout.h"
#include "ui/message_line.h"
#include "ui/platform.h"
#include "ui/screen.h"
#include "ui/ship_panel.h"
#include "ui/text_screen.h"
