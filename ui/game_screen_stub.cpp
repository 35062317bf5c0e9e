// TEMPORARY: stands in for the game screen until it lands. Delete each piece as it is built.
#include "ui/cursor.h"
#include "ui/galaxy_map.h"
#include "ui/intro.h"
#include "ui/layout.h"
#include "ui/platform.h"
#include "ui/ship_panel.h"

namespace zeno {
void DrawStaticFrames() {}
void DrawBanner() {}
void DrawTurnBox() {}
void ShowSectorPanel(int, int, int) {}
void DrawGalaxyScreen() {}
// Every sector gets the default point (0, 0), so the positions of two different sectors compare
// equal.
ScreenPoint SectorScreenPos(int, int, int) { return {}; }
uint8_t MapColour(char) { return 0; }
void DrawSectorDot(int, int, int) {}
void DrawHomeRing(int, int, int) {}
void HighlightSector(int, int, int) {}
void UnhighlightSector(int, int, int) {}
void DrawRouteLine(int, int, int, int) {}
void DrawAllSectorMarks() {}
void DrawShipPanel() {}
void FrameShipBox(bool, int) {}
void ClearShipBoxes(int, int) {}
void ShowShipFleets(int) {}
void ShowShipWeapons(int) {}
void ShowShipOrigin(int, int, int, int) {}
void ShowRefuelMark(int) {}
void LightWarpGauge(int, int) {}
void CursorNext(SectorCoord&) {}
void CursorPrev(SectorCoord&) {}
SectorCoord HomeSector() { return {}; }
uint8_t SectorDistance(SectorCoord, SectorCoord) { return 0; }
void FreeNavigate(SectorCoord&, int) {}
void OwnSectorNavigate(SectorCoord&, int) {}
// Returns at once and leaves Game.LastKey as it was, so a caller looping until a new command
// arrives gets no pause here.
void ReadCommandKey() {}
// Sets v so that the caller has a defined number; no key is read and LastKey does not become
// Enter.
void ReadNumber(int16_t& v, int, int) { v = 0; }
void ShowInvalidEntry() {}
// The wait is the only call made in these bodies; the others return at once.
void RunIntro() { WaitUntilKeyWaiting(); }
}  // namespace zeno
