// Everything the game draws and reads through: the platform services, the
// graphics and text screens, and the display operations of the game screen.
#pragma once

#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/colours.h"
#include "ui/galaxy_map.h"
#include "ui/graphics.h"
#include "ui/intro.h"
#include "ui/key_entry.h"
#include "ui/layout.h"
#include "ui/message_line.h"
#include "ui/ship_panel.h"
#include "ui/text_screen.h"
