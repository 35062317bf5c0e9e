// The one game state: turn, players, the 75 sectors and every mothership.
// Plain records; every phase reads and changes them in place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/one_based.h"
#include "core/races.h"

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

// A coordinate from loop counters.
constexpr SectorCoord MakeCoord(int row, int column, int level) {
  return {static_cast<uint8_t>(row), static_cast<uint8_t>(column), static_cast<uint8_t>(level)};
}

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

// Mothership Status: ready to launch, landed in the owner's last landing
// phase, refuelling (the launch phase after landing).
constexpr char kShipReady = 'g';
constexpr char kShipLanded = 'l';
constexpr char kShipRefuelling = 'r';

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

constexpr int kMaxPlayers = kRaceCount;
// Each player has three ships, each with its box on the panel, and one more
// record, slot 4, for the combined force of ships that arrive together.
constexpr int kShipsWithBoxes = 3;
constexpr int kCombinedForceSlot = kShipsWithBoxes + 1;
constexpr int kShipSlots = kCombinedForceSlot;
constexpr int kRows = 5;
constexpr int kColumns = 5;
constexpr int kLevels = 3;
constexpr int kSectorCount = kRows * kColumns * kLevels;
// A home sector's resource level and its production level at the start.
constexpr uint8_t kHomeLevel = 10;

// LastKey values that are no command: set by dialogs so that the key that
// closed them is not seen again by their caller.
constexpr uint8_t kNoCommandKey = 205;
constexpr uint8_t kAfterQueryKey = 126;

// PlayerStatus: alive, or eliminated (for the rest of the game).
constexpr char kPlayerAlive = 'a';
constexpr char kPlayerEliminated = 'x';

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
  const Sector& SectorAt(SectorCoord c) const { return Sectors[c.Row][c.Column][c.Level]; }
};

// The one game state of the program.
extern GameState Game;

// The game state and the random generator as the program starts.
void ResetCoreState();

// The current player's mothership record in slot 1..4.
inline Mothership& CurrentShip(int slot) {
  return Game.Ships[Game.CurrentPlayer][slot];
}

// Owner codes by player: 1 "t", 2 "g", 3 "o", 4 "c"; "n" is neutral.
constexpr char kNeutral = 'n';
char OwnerCode(int player);
int PlayerOfOwner(char owner);  // 0 for "n" or an unknown code

// The race's texts.
inline std::string_view EmpireName(int player) {  // "TERRAN FEDERATION", ...
  return RaceOf(player).empireName;
}
inline std::string_view ShipNamePrefix(int player) {  // "TERRA ", "GORREA ", ...
  return RaceOf(player).shipNamePrefix;
}

// Home sector of a player for a number of players (2..4); 0,0,0 if none.
SectorCoord HomeSectorOf(int playerCount, int player);

// The living player (1..PlayerCount) whose starting home is this sector, or 0.
int LivingPlayerAtHome(SectorCoord sector, const GameState& state = Game);
// How many of players 1..PlayerCount are alive.
int LivingPlayerCount(const GameState& state);

// The production code text of a choice: "NA", "BF", "WP", "PD", "PL".
std::string_view ProductionCodeText(int choice);
void SetProductionChoice(Sector& sector, int choice);

// Step order: row, then column, then level, the level changing fastest.
// `State` is a GameState, const or not.
template <typename State, typename F>
void ForEachSectorInStepOrder(State& state, F&& f) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) f(state.Sectors[r][c][l]);
}

}  // namespace zeno
