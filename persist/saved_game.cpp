#include "persist/saved_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "core/save_record.h"
#include "platform/error_words.h"
#include "platform/regular_file.h"
#include "screen/display.h"

namespace zeno {

namespace {

void ReportFailure(const std::string& text) {
  ShowMessage(text);
  WaitForKey();
}

// Why a restore could not read the file, in words.
std::string ReadFailureWords(int error) {
  if (error == ENOENT) return "NO SAVED GAME";
  return ErrorWords(error);
}

// Reads the first 2480 bytes; a shorter file gives kFileTooShort.
int ReadSaveFile(SaveRecord& record) {
  int error = 0;
  const int fd = OpenRegularFile(kSaveFileName, O_RDONLY, error);
  if (fd < 0) return error;
  std::string bytes;
  error = ReadAtMost(fd, record.size(), bytes);
  ::close(fd);
  if (error != 0) return error;
  if (bytes.size() < record.size()) return kFileTooShort;
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return 0;
}

// The panel shows each restored ship: the refuel mark of a ship that has just
// landed; origin, cargo and gauge of a ship in flight.
void RedrawShip(int player, int slot, const Mothership& saved) {
  Mothership& ship = Game.Ships[player][slot];
  ship = saved;
  if (slot == kCombinedForceSlot) return;  // the combined force has no box
  if (ship.Status == kShipLanded) ShowRefuelMark(slot);
  if (saved.WarpTurn > 0) {
    ShowShipOrigin(ship.Origin, slot);
    ShowShipFleets(slot);
    ShowShipWeapons(slot);
    for (int v = 1; v <= saved.WarpTurn; ++v) {
      ship.WarpTurn = static_cast<uint8_t>(v);
      LightWarpGauge(player, slot);
    }
  }
}

}  // namespace

bool SaveGame() {
  const SaveRecord record = EncodeSaveRecord(Game);
  const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
  if (int error = ReplaceFile(kSaveFileName, bytes, Flush::ToDisk); error != 0) {
    ReportFailure("SAVE FAILED: " + ErrorWords(error));
    return false;
  }
  return true;
}

bool RestoreGame() {
  SaveRecord record{};
  if (int error = ReadSaveFile(record); error != 0) {
    ReportFailure("RESTORE FAILED: " + ReadFailureWords(error));
    return false;
  }
  return ApplySavedGame(record);
}

bool ApplySavedGame(const SaveRecord& record) {
  const DecodedSave save = DecodeSaveRecord(record);
  if (!CheckSavedGame(save).empty()) {
    ReportFailure("RESTORE FAILED: BAD SAVED GAME");
    return false;
  }

  // The sectors come in before the ships are drawn, so that a ship's origin
  // box shows the name of the restored sector even on a fresh start; the
  // ships come in one by one as the panel shows them.
  const auto shipsBefore = Game.Ships;
  CopySavedGame(save, Game);
  Game.Ships = shipsBefore;
  DrawGalaxyScreen();
  for (int p = 1; p <= Game.PlayerCount; ++p) {
    Game.CurrentPlayer = static_cast<uint8_t>(p);
    for (int s = 1; s <= kShipSlots; ++s) RedrawShip(p, s, save.Ships[p][s]);
  }
  Game.CurrentPlayer = 1;
  DrawAllSectorMarks();
  return true;
}

}  // namespace zeno
