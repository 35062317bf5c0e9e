#include "persist/saved_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/save_record.h"
#include "platform/error_words.h"
#include "ui/display.h"

namespace zeno {

namespace {

constexpr const char* kSaveTempName = "Zenos.sav.tmp";
// A read that ends before the whole record: no system error of its own.
constexpr int kFileTooShort = -1;

void ReportFailure(const std::string& text) {
  ShowMessage(text);
  WaitForKey();
}

// Why a restore could not read the file, in words.
std::string ReadFailureWords(int error) {
  if (error == kFileTooShort) return "FILE TOO SHORT";
  if (error == ENOENT) return "NO SAVED GAME";
  return ErrorWords(error);
}

// Writes all of `bytes`; false with errno set on a failure.
bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new file gets the permission bits of the file it replaces; a first
// save gets the usual ones (less the umask).
struct OldMode {
  bool known = false;
  mode_t bits = 0644;
};
OldMode ModeOfSaveFile() {
  struct stat old {};
  if (::stat(kSaveFileName, &old) != 0 || !S_ISREG(old.st_mode)) return {};
  return {true, static_cast<mode_t>(old.st_mode & 0777)};
}

// The rename is made lasting by syncing the directory that holds both names.
int SyncCurrentDirectory() {
  const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return 0;  // a directory we may not read: the rename stands unsynced
  int error = 0;
  if (::fsync(dir) != 0 && errno != EINVAL) error = errno;  // EINVAL: cannot be synced
  ::close(dir);
  return error;
}

// Writes the whole record beside the saved game, flushes it to disk, then
// renames it over the old file: a failure at any step leaves the old file whole.
// The temporary name is made afresh: a file or link left there (by a save
// that was cut off, or by anyone else) is removed, never written through.
int WriteSaveFile(const SaveRecord& record) {
  if (::unlink(kSaveTempName) != 0 && errno != ENOENT) return errno;
  const OldMode mode = ModeOfSaveFile();
  const int fd =
      ::open(kSaveTempName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode.bits);
  if (fd < 0) return errno;
  int error = 0;
  if ((mode.known && ::fchmod(fd, mode.bits) != 0) || !WriteAll(fd, record.data(), record.size()) ||
      ::fsync(fd) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(kSaveTempName, kSaveFileName) != 0) error = errno;
  if (error != 0) {
    ::unlink(kSaveTempName);
    return error;
  }
  return SyncCurrentDirectory();
}

// Reads the first 2480 bytes; a shorter file gives kFileTooShort.
int ReadSaveFile(SaveRecord& record) {
  int fd = ::open(kSaveFileName, O_RDONLY);
  if (fd < 0) return errno;
  size_t done = 0;
  int error = 0;
  while (done < record.size()) {
    ssize_t n = ::read(fd, record.data() + done, record.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (n == 0) {
      error = kFileTooShort;
      break;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  return error;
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
  if (int error = WriteSaveFile(EncodeSaveRecord(Game)); error != 0) {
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

  Game.TurnNumber = save.TurnNumber;
  Game.PlayerStatus = save.PlayerStatus;
  Game.PlayerCount = save.PlayerCount;
  Game.CurrentPlayer = save.CurrentPlayer;
  Game.PlanetCount = save.PlanetCount;
  // The sectors come in before the ships are drawn, so that a ship's origin
  // box shows the name of the restored sector even on a fresh start.
  Game.Sectors = save.Sectors;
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
