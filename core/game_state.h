// The one game state: turn, players, the 75 sectors and every mothership.
// Plain records; every phase reads and changes them in place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/one_based.h"

namespace zeno {

// A length byte and N character bytes; bytes beyond the length are kept as
// they are, because the saved game carries them.
template <int N>
struct ShortText {
  uint8_t Length = 0;
  std::array<char, N> Chars{};

  std::string Str() const { return std::string(Chars.data(), Length <= N ? Length : N); }
  void Assign(std::string_view s) {
    Length = static_cast<uint8_t>(s.size() < N ? s.size() : N);
    for (int i = 0; i < Length; ++i) Chars[i] = s[i];
  }
  bool operator==(const ShortText&) const = default;
};

struct SectorCoord {
  uint8_t Row = 0;
  uint8_t Column = 0;
  uint8_t Level = 0;
  bool IsNone() const { return Row == 0 && Column == 0 && Level == 0; }
  bool operator==(const SectorCoord&) const = default;
};

enum ProductionChoiceCode : uint8_t {
  kProduceNothing = 0,
  kProduceBattleFleets = 1,
  kProduceWeaponsPlatforms = 2,
  kProduceDefenseBases = 3,
  kProduceProductionLevel = 4,
};

struct Sector {
  uint8_t Row = 0;
  uint8_t Column = 0;
  uint8_t Level = 0;
  char Owner = 0;
  uint16_t BattleFleets = 0;
  uint16_t WeaponsPlatforms = 0;
  uint16_t DefenseBases = 0;
  uint8_t ResourceLevel = 0;
  uint8_t ProductionLevel = 0;
  uint8_t ProductionChoice = 0;
  ShortText<2> ProductionCode;
  char HomeMark = 0;
  ShortText<3> Name;

  SectorCoord Coord() const { return {Row, Column, Level}; }
  bool operator==(const Sector&) const = default;
};

struct Mothership {
  ShortText<11> Name;
  SectorCoord Origin;
  SectorCoord Destination;
  char Race = 0;
  char Status = 0;
  uint8_t WarpTurn = 0;
  uint16_t BattleFleets = 0;
  uint16_t WeaponsPlatforms = 0;
  int16_t ArrivalTurn = 0;
  bool operator==(const Mothership&) const = default;
};

constexpr int kMaxPlayers = 4;
constexpr int kShipSlots = 4;  // slots 1..3 are ships, slot 4 the combined force
constexpr int kCombinedForceSlot = 4;
constexpr int kRows = 5;
constexpr int kColumns = 5;
constexpr int kLevels = 3;
constexpr int kSectorCount = kRows * kColumns * kLevels;

// LastKey values that are no command: set by dialogs so that the key that
// closed them is not seen again by their caller.
constexpr uint8_t kNoCommandKey = 205;
constexpr uint8_t kAfterQueryKey = 126;

struct GameState {
  int16_t TurnNumber = 0;
  uint8_t PlayerCount = 0;
  uint8_t CurrentPlayer = 0;
  uint8_t LastKey = 0;
  char SoundFlag = 0;
  OneBased<uint8_t, kMaxPlayers> PlanetCount;
  OneBased<OneBased<OneBased<Sector, kLevels>, kColumns>, kRows> Sectors;
  OneBased<OneBased<Mothership, kShipSlots>, kMaxPlayers> Ships;
  OneBased<char, kMaxPlayers> PlayerStatus;
  uint8_t HomeCaptured = 0;

  Sector& SectorAt(SectorCoord c) { return Sectors[c.Row][c.Column][c.Level]; }
  Sector& SectorAt(int r, int c, int l) { return Sectors[r][c][l]; }
};

// The one game state of the program.
extern GameState Game;

// The current player's mothership record in slot 1..4.
inline Mothership& CurrentShip(int slot) {
  return Game.Ships[Game.CurrentPlayer][slot];
}

// Owner codes by player: 1 "t", 2 "g", 3 "o", 4 "c"; "n" is neutral.
constexpr char kNeutral = 'n';
char OwnerCode(int player);
int PlayerOfOwner(char owner);  // 0 for "n" or an unknown code

// The race's texts.
std::string_view EmpireName(int player);      // "TERRAN FEDERATION", ...
std::string_view ShipNamePrefix(int player);  // "TERRA ", "GORREA ", ...

// Home sector of a player for a number of players (2..4); 0,0,0 if none.
SectorCoord HomeSectorOf(int playerCount, int player);

// The production code text of a choice: "NA", "BF", "WP", "PD", "PL".
std::string_view ProductionCodeText(int choice);
void SetProductionChoice(Sector& sector, int choice);

// Step order: row, then column, then level, the level changing fastest.
template <typename F>
void ForEachSectorInStepOrder(F&& f) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) f(Game.Sectors[r][c][l]);
}

}  // namespace zeno
