// The 2480-byte saved-game record, encoded and decoded field by field,
// little-endian. The headless runner's state dump uses the same layout.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/game_state.h"

namespace zeno {

constexpr size_t kSaveRecordSize = 2480;
constexpr size_t kRecord27 = 27;
using SaveRecord = std::array<uint8_t, kSaveRecordSize>;

constexpr size_t kTurnNumberAt = 11;
constexpr size_t kPlayerCountAt = 13;
constexpr size_t kCurrentPlayerAt = 14;
constexpr size_t kPlanetCountAt = 15;
constexpr size_t kShipsAt = 19;
constexpr size_t kSectorsAt = 451;
constexpr size_t kPlayerStatusAt = 2476;

constexpr size_t ShipOffset(int player, int slot) {
  return kShipsAt + 108 * static_cast<size_t>(player - 1) + 27 * static_cast<size_t>(slot - 1);
}
constexpr size_t SectorOffset(int row, int column, int level) {
  return kSectorsAt + 405 * static_cast<size_t>(row - 1) + 81 * static_cast<size_t>(column - 1) +
         27 * static_cast<size_t>(level - 1);
}

void EncodeSector(const Sector& sector, std::span<uint8_t, kRecord27> out);
Sector DecodeSector(std::span<const uint8_t, kRecord27> in);
void EncodeMothership(const Mothership& ship, std::span<uint8_t, kRecord27> out);
Mothership DecodeMothership(std::span<const uint8_t, kRecord27> in);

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
};
DecodedSave DecodeSaveRecord(const SaveRecord& record);

// Empty when the record holds a game the rules can play; otherwise what is wrong.
std::string CheckSavedGame(const DecodedSave& save);

}  // namespace zeno
