// A computer player at the keyboard: answers "which key now" for the dialog
// being run, with the keys a person would press to carry out its plan. It
// reads the game state and draws nothing, plays nothing and waits for nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "ai/strategy.h"
#include "core/dialog.h"

namespace zeno {

class ComputerPlayer {
 public:
  // The seed drives the random keys of Strategy::RandomKeys only.
  explicit ComputerPlayer(Strategy strategy = Strategy::Computer, uint32_t seed = 1);

  int NextKey(const DialogContext& dialog);

  // The turn number of a turn it could not finish within its bound of keys,
  // once, when it gave up on it; -1 otherwise. Its launches ended there.
  int TakeTurnGivenUp();

  // Keys one player turn may take: above what the cursor guard lets a turn
  // spend on moves (two keys a move) and its launches, so that only a turn
  // stuck some other way reaches it.
  static constexpr int kMaxKeysPerTurn = 5000;

 private:
  int PlannedKey(const DialogContext& dialog);
  int RandomKey(const DialogContext& dialog);
  void StartTurnIfNew();
  const LaunchOrder* CurrentLaunch();
  int Queue(Dialog dialog, std::vector<int> keys);
  int MoveOwn(Dialog dialog);
  int MoveFree(Dialog dialog, SectorCoord from, SectorCoord to);
  int LeaveLaunch(const DialogContext& dialog);
  int GiveUpKey(const DialogContext& dialog);
  uint32_t Random(uint32_t n);

  Strategy strategy_;
  uint32_t random_;
  std::deque<int> queued_;
  Dialog queuedFor_ = Dialog::None;

  // This turn's plan and how far it has come. A plan is made for one player
  // turn: a restored game that repeats the turn number gets a new one.
  uint32_t planPlayerTurn_ = 0;
  int16_t planTurn_ = -1;
  int planPlayer_ = 0;
  int keys_ = 0;            // keys given in this turn
  bool givingUp_ = false;   // the bound was reached: every dialog is left
  int turnGivenUp_ = -1;    // to be told once
  bool launching_ = false;  // a ship number was typed: the launch dialog is under way
  bool leaving_ = false;    // the launch under way cannot be made: it is aborted
  bool productionPlanned_ = false;
  bool productionSet_ = false;
  std::vector<ProductionOrder> production_;
  bool launchesPlanned_ = false;
  std::vector<LaunchOrder> launches_;
  std::vector<int> attempts_;  // ship prompts answered, per launch
  size_t current_ = 0;         // the launch being carried out
  int cargoPrompts_ = 0;       // cargo prompts seen for the current launch
  int moves_ = 0;              // cursor moves in this turn, a guard against a lost cursor
  int launchesBegun_ = 0;      // "L" pressed in this turn
};

}  // namespace zeno
