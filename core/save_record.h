// The 2480-byte saved-game record, encoded and decoded field by field,
// little-endian. The headless runner's state dump uses the same layout.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/game_state.h"

namespace zeno {

// The record's layout, built up from the sizes of its fields: a field starts
// where the one before it ends.
constexpr size_t kByteSize = 1;
constexpr size_t kWordSize = 2;  // words and integers
constexpr size_t kCoordSize = 3 * kByteSize;
constexpr size_t TextSize(size_t capacity) {
  return kByteSize + capacity;  // the length byte, then the characters
}

// A `Sector` record.
constexpr size_t kSectorCoordAt = 0;
constexpr size_t kSectorReservedAt = kSectorCoordAt + kCoordSize;
constexpr size_t kSectorReservedSize = 4;
constexpr size_t kSectorOwnerAt = kSectorReservedAt + kSectorReservedSize;
constexpr size_t kSectorFleetsAt = kSectorOwnerAt + kByteSize;
constexpr size_t kSectorWeaponsAt = kSectorFleetsAt + kWordSize;
constexpr size_t kSectorBasesAt = kSectorWeaponsAt + kWordSize;
constexpr size_t kSectorResourceAt = kSectorBasesAt + kWordSize;
constexpr size_t kSectorProductionLevelAt = kSectorResourceAt + kByteSize;
constexpr size_t kSectorChoiceAt = kSectorProductionLevelAt + kByteSize;
constexpr size_t kSectorCodeAt = kSectorChoiceAt + kByteSize;
constexpr size_t kSectorReserved2At = kSectorCodeAt + TextSize(2);
constexpr size_t kSectorReserved2Size = 2;
constexpr size_t kSectorHomeMarkAt = kSectorReserved2At + kSectorReserved2Size;
constexpr size_t kSectorNameAt = kSectorHomeMarkAt + kByteSize;
constexpr size_t kSectorRecordSize = kSectorNameAt + TextSize(3);

// A `Mothership` record.
constexpr size_t kShipNameAt = 0;
constexpr size_t kShipOriginAt = kShipNameAt + TextSize(11);
constexpr size_t kShipDestinationAt = kShipOriginAt + kCoordSize;
constexpr size_t kShipRaceAt = kShipDestinationAt + kCoordSize;
constexpr size_t kShipStatusAt = kShipRaceAt + kByteSize;
constexpr size_t kShipWarpTurnAt = kShipStatusAt + kByteSize;
constexpr size_t kShipFleetsAt = kShipWarpTurnAt + kByteSize;
constexpr size_t kShipWeaponsAt = kShipFleetsAt + kWordSize;
constexpr size_t kShipArrivalTurnAt = kShipWeaponsAt + kWordSize;
constexpr size_t kShipRecordSize = kShipArrivalTurnAt + kWordSize;

// The whole saved game.
constexpr size_t kHeaderReservedSize = 11;  // the record opens with reserved bytes
constexpr size_t kTurnNumberAt = kHeaderReservedSize;
constexpr size_t kPlayerCountAt = kTurnNumberAt + kWordSize;
constexpr size_t kCurrentPlayerAt = kPlayerCountAt + kByteSize;
constexpr size_t kPlanetCountAt = kCurrentPlayerAt + kByteSize;
constexpr size_t kShipsAt = kPlanetCountAt + kMaxPlayers * kByteSize;
constexpr size_t kSectorsAt = kShipsAt + kMaxPlayers * kShipSlots * kShipRecordSize;
constexpr size_t kPlayerStatusAt = kSectorsAt + kSectorCount * kSectorRecordSize;
constexpr size_t kSaveRecordSize = kPlayerStatusAt + kMaxPlayers * kByteSize;
using SaveRecord = std::array<uint8_t, kSaveRecordSize>;

// Every reserved byte of the record: the header's, then each sector's two runs.
constexpr size_t kReservedByteCount =
    kHeaderReservedSize + kSectorCount * (kSectorReservedSize + kSectorReserved2Size);

static_assert(kSectorRecordSize == 27 && kShipRecordSize == 27 && kSaveRecordSize == 2480,
              "the saved game's fixed layout");

// Player p, slot s: the players one after the other, each with its four slots.
constexpr size_t ShipOffset(int player, int slot) {
  return kShipsAt + kShipRecordSize * (kShipSlots * static_cast<size_t>(player - 1) +
                                       static_cast<size_t>(slot - 1));
}
// Row, column, level: in step order, the level changing fastest.
constexpr size_t SectorOffset(int row, int column, int level) {
  const size_t index =
      (static_cast<size_t>(row - 1) * kColumns + static_cast<size_t>(column - 1)) * kLevels +
      static_cast<size_t>(level - 1);
  return kSectorsAt + kSectorRecordSize * index;
}

void EncodeSector(const Sector& sector, std::span<uint8_t, kSectorRecordSize> out);
Sector DecodeSector(std::span<const uint8_t, kSectorRecordSize> in);
void EncodeMothership(const Mothership& ship, std::span<uint8_t, kShipRecordSize> out);
Mothership DecodeMothership(std::span<const uint8_t, kShipRecordSize> in);

// The saved members of the state: turn, counts, planet counts, all 16 ship
// records, all 75 sectors and the player statuses.
SaveRecord EncodeSaveRecord(const GameState& state);

// The record's values as read, before anything in memory changes.
struct DecodedSave {
  int16_t TurnNumber = 0;
  uint8_t PlayerCount = 0;
  uint8_t CurrentPlayer = 0;
  OneBased<uint8_t, kMaxPlayers> PlanetCount;
  OneBased<OneBased<Mothership, kShipSlots>, kMaxPlayers> Ships;
  OneBased<OneBased<OneBased<Sector, kLevels>, kColumns>, kRows> Sectors;
  OneBased<char, kMaxPlayers> PlayerStatus;
  // The reserved bytes in the order they come in the record; a save writes zeros.
  std::array<uint8_t, kReservedByteCount> Reserved{};
};
DecodedSave DecodeSaveRecord(const SaveRecord& record);
// Sets the saved members of the state from a decoded record; the others (the
// last key, the sound, the capture flag) stay as they are.
void CopySavedGame(const DecodedSave& save, GameState& state);

// Empty when the record holds a game between turns that the rules can reach;
// otherwise what is wrong (a few words naming the rule).
std::string CheckSavedGame(const DecodedSave& save);

}  // namespace zeno
