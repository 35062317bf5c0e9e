// Fuzzes the decoding and the check of a saved game alone, with nothing drawn:
// any 2480 bytes decode, encode back to the same bytes (but for the reserved
// ones, which a save writes as zero), and get a verdict from the check, which
// refuses any reserved byte that is not zero.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game_state.h"
#include "core/save_record.h"

using namespace zeno;

namespace {

// The record as the game would write it again: the reserved bytes zero.
SaveRecord WithReservedZero(SaveRecord record) {
  std::memset(record.data(), 0, kTurnNumberAt);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        uint8_t* sector = &record[SectorOffset(r, c, l)];
        std::memset(sector + kSectorReservedAt, 0, kSectorOwnerAt - kSectorReservedAt);
        std::memset(sector + kSectorReserved2At, 0, kSectorHomeMarkAt - kSectorReserved2At);
      }
  return record;
}

GameState StateOf(const DecodedSave& save) {
  GameState g;
  CopySavedGame(save, g);
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SaveRecord record{};
  std::memcpy(record.data(), data, size < record.size() ? size : record.size());
  const DecodedSave save = DecodeSaveRecord(record);
  const SaveRecord again = EncodeSaveRecord(StateOf(save));
  if (again != WithReservedZero(record)) std::abort();
  // A verdict either way; the same one for the bytes a save would write,
  // unless the reserved bytes were not zero.
  const std::string verdict = CheckSavedGame(save);
  if (again == record ? verdict != CheckSavedGame(DecodeSaveRecord(again)) : verdict.empty())
    std::abort();
  return 0;
}
