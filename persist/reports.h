// The two printed reports, sent to the printer channel as plain text lines
// ending in carriage return and line feed.
#pragma once

namespace zeno {

// Every sector of the galaxy with its owner, forces and production.
// Both reports give false after a printer failure, which they show on the
// message line ("PRINTER ERROR: " and the reason) until a key is pressed;
// the game goes on unchanged.
bool PrintSectorReport();
// The current player's sectors with their totals, then its motherships in flight.
bool PrintPlayerReport();

}  // namespace zeno
