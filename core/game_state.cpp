/*
 * Holds the program's single game state and the lookups the rules share: owner codes to players
 * and back, home sectors, living players and production choices. The lookups answer out-of-range
 * input with a neutral value (0, the neutral code, an empty text or the sector 0,0,0) instead of
 * failing.
 */
#include "core/game_state.h"

#include "core/random.h"

namespace zeno {

GameState Game;

void ResetCoreState() {
  Game = GameState{};
  SeedRandom(0);
}

namespace {
constexpr std::string_view kProductionCodes[5] = {"NA", "BF", "WP", "PD", "PL"};

// Home sectors by number of players (2, 3, 4) and player.
constexpr SectorCoord kHomes[3][kMaxPlayers] = {
    {{1, 1, 1}, {5, 5, 3}, {0, 0, 0}, {0, 0, 0}},
    {{2, 1, 1}, {2, 5, 3}, {5, 3, 2}, {0, 0, 0}},
    {{1, 1, 1}, {1, 5, 3}, {5, 1, 3}, {5, 5, 1}},
};
}  // namespace

char OwnerCode(int player) {
  return player >= 1 && player <= kMaxPlayers ? RaceOf(player).ownerCode : kNeutral;
}

int PlayerOfOwner(char owner) {
  for (int p = 1; p <= kMaxPlayers; ++p)
    if (RaceOf(p).ownerCode == owner) return p;
  return 0;
}

SectorCoord HomeSectorOf(int playerCount, int player) {
  if (playerCount < 2 || playerCount > 4 || player < 1 || player > playerCount) return {};
  // Player 2 of 3 reads kHomes[1][1], which is 2,5,3.
  return kHomes[playerCount - 2][player - 1];
}

int LivingPlayerAtHome(SectorCoord sector, const GameState& state) {
  // The second bound keeps the index inside PlayerStatus when PlayerCount is above kMaxPlayers.
  for (int p = 1; p <= state.PlayerCount && p <= kMaxPlayers; ++p)
    if (HomeSectorOf(state.PlayerCount, p) == sector && state.PlayerStatus[p] == kPlayerAlive)
      return p;
  return 0;
}

int LivingPlayerCount(const GameState& state) {
  int alive = 0;
  for (int p = 1; p <= state.PlayerCount && p <= kMaxPlayers; ++p)
    alive += state.PlayerStatus[p] == kPlayerAlive;
  return alive;
}

std::string_view ProductionCodeText(int choice) {
  return choice >= 0 && choice <= 4 ? kProductionCodes[choice] : std::string_view{};
}

void SetProductionChoice(Sector& sector, int choice) {
  // Number and text are set together so that they agree; a choice above 4 would keep its number
  // with an empty text.
  sector.ProductionChoice = static_cast<uint8_t>(choice);
  sector.ProductionCode.Assign(ProductionCodeText(choice));
}

}  // namespace zeno
