// The set-up screen, the game-phase menu and the turn sequence.
#pragma once

#include <string_view>

namespace zeno {

// Draws the set-up screen and asks its questions once. Gives true when it was
// answered: a new game exists or a saved one has been restored.
bool SetUpScreen();
// The set-up screen's black field with the game's name and version, and one
// of its prompts (small font, in the current colour) centred on y.
void DrawSetUpTitle();
void DrawSetUpPrompt(int y, std::string_view text);
// Shows the game-phase menu once and carries out one command.
void GamePhaseMenu();
// One whole turn: the game-phase menu until "D", then every living player's turn.
void PlayTurn();
// The current player's turn: its phases in their order, through the dialogs.
void PlayCurrentPlayerTurn();
// Raises the WarpTurn of the current player's motherships in flight.
void AdvanceWarpTurns();

}  // namespace zeno
