/*
 * Settles what follows a capture, working on the state it is given. A fallen home first loses its
 * mark, then its race is put out and the previous owner's sectors change hands; the victory test
 * counts the races still alive, so it has to come after that.
 */
#include "core/elimination_rules.h"

#include "core/counts.h"

namespace zeno {

HomeFall ResolveHomeCapture(GameState& state, SectorCoord sector, char previousOwner) {
  HomeFall fall;
  Sector& home = state.SectorAt(sector);
  if (home.HomeMark != kNeutral && state.HomeCaptured == 1) {
    home.HomeMark = kNeutral;
    fall.markRemoved = true;
    const int victim = LivingPlayerAtHome(sector, state);
    // A player never eliminates itself, even in a game restored with a home
    // mark on a sector its race does not hold.
    if (victim != 0 && victim != state.CurrentPlayer) {
      for (int slot = 1; slot <= kShipsWithBoxes; ++slot) state.Ships[victim][slot].WarpTurn = 0;
      state.PlayerStatus[victim] = kPlayerEliminated;
      fall.eliminated = victim;
      fall.loser = PlayerOfOwner(previousOwner);
      // A neutral previous owner gives 0; without this test every neutral sector would go to the
      // conqueror.
      if (fall.loser != 0) {
        const int winner = state.CurrentPlayer;
        ForEachSectorInStepOrder(state, [&](Sector& s) {
          if (s.Owner != previousOwner) return;
          s.Owner = OwnerCode(winner);
          RaisePlanetCount(state, winner);
          fall.handedOver.push_back(s.Coord());
        });
      }
    }
  }
  // Cleared on every path, so one capture cannot count again at a later arrival.
  state.HomeCaptured = 0;
  return fall;
}

bool ClaimVictory(GameState& state) {
  // The survivor is not looked up: the current player is taken to be it.
  if (LivingPlayerCount(state) != 1) return false;
  const char winner = OwnerCode(state.CurrentPlayer);
  ForEachSectorInStepOrder(state, [&](Sector& s) { s.Owner = winner; });
  return true;
}

}  // namespace zeno
