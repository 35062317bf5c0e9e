#include "ai/computer_player.h"

#include <string>
#include <vector>

#include "core/sector_order.h"

namespace zeno {

namespace {

constexpr int kEnter = 13;
constexpr int kSpace = 32;

// The keys that type a number and end it with Enter.
std::vector<int> NumberKeys(unsigned number) {
  std::vector<int> keys;
  for (char c : std::to_string(number)) keys.push_back(c);
  keys.push_back(kEnter);
  return keys;
}

constexpr int kMaxAttempts = 2;
constexpr int kMaxMovesPerTurn = 2000;
// Launches begun in one turn: each ship's tries and then some; a guard
// against a dialog that never lets a planned launch through.
constexpr int kMaxLaunchesBegun = 4 * kMaxAttempts * kShipsWithBoxes;

// The key that leaves a dialog with nothing to decide: "D" at a menu, Space
// at a message (and to launch).
int MoveOnKey(Dialog dialog) {
  switch (dialog) {
    case Dialog::GameMenu:
    case Dialog::LandingMenu:
    case Dialog::Query:
      return 'D';
    default:
      return kSpace;
  }
}

int StepIndex(SectorCoord c) {
  return ((c.Row - 1) * kColumns + (c.Column - 1)) * kLevels + (c.Level - 1);
}

bool IsOwnSector(SectorCoord c) {
  return !c.IsNone() && Game.SectorAt(c).Owner == OwnerCode(Game.CurrentPlayer);
}

}  // namespace

ComputerPlayer::ComputerPlayer(Strategy strategy, uint32_t seed)
    : strategy_(strategy), random_(seed) {}

int ComputerPlayer::NextKey(const DialogContext& dialog) {
  if (strategy_ != Strategy::RandomKeys) {
    StartTurnIfNew();
    if (++keys_ > kMaxKeysPerTurn && !givingUp_) {
      givingUp_ = true;
      turnGivenUp_ = Game.TurnNumber;
      queued_.clear();
    }
  }
  if (!queued_.empty() && queuedFor_ == dialog.dialog) {
    const int key = queued_.front();
    queued_.pop_front();
    return key;
  }
  queued_.clear();
  if (strategy_ == Strategy::RandomKeys) return RandomKey(dialog);
  if (givingUp_) return GiveUpKey(dialog);
  return PlannedKey(dialog);
}

uint32_t ComputerPlayer::Random(uint32_t n) {
  random_ = random_ * 1103515245u + 12345u;
  return (random_ >> 16) % n;
}

int ComputerPlayer::Queue(Dialog dialog, std::vector<int> keys) {
  queuedFor_ = dialog;
  queued_.assign(keys.begin() + 1, keys.end());
  return keys.front();
}

int ComputerPlayer::TakeTurnGivenUp() {
  const int turn = turnGivenUp_;
  turnGivenUp_ = -1;
  return turn;
}

void ComputerPlayer::StartTurnIfNew() {
  if (planPlayerTurn_ == PlayerTurnsBegun() && planTurn_ == Game.TurnNumber &&
      planPlayer_ == Game.CurrentPlayer)
    return;
  planPlayerTurn_ = PlayerTurnsBegun();
  planTurn_ = Game.TurnNumber;
  planPlayer_ = Game.CurrentPlayer;
  keys_ = 0;
  givingUp_ = launching_ = leaving_ = false;
  queued_.clear();
  productionPlanned_ = productionSet_ = launchesPlanned_ = false;
  production_.clear();
  launches_.clear();
  attempts_.clear();
  current_ = 0;
  cargoPrompts_ = 0;
  moves_ = 0;
  launchesBegun_ = 0;
}

// The first planned launch whose ship has not left and has been tried too
// rarely; a launch the game refused is not tried for ever.
const LaunchOrder* ComputerPlayer::CurrentLaunch() {
  // The launch under way stays current to its end, though its ship's prompt
  // has used up its tries.
  if (launching_) return &launches_[current_];
  for (size_t i = 0; i < launches_.size(); ++i) {
    if (CurrentShip(launches_[i].slot).WarpTurn > 0 || attempts_[i] >= kMaxAttempts) continue;
    if (i != current_) cargoPrompts_ = 0;
    current_ = i;
    return &launches_[i];
  }
  return nullptr;
}

// Own-sector moves go forward in step order until the cursor is there.
int ComputerPlayer::MoveOwn(Dialog dialog) {
  ++moves_;
  return Queue(dialog, {0, kScanRight});
}

// Free moves: the row first (up or down, whichever is shorter round the
// wrap), then along the row in step order.
int ComputerPlayer::MoveFree(Dialog dialog, SectorCoord from, SectorCoord to) {
  ++moves_;
  if (from.Row != to.Row) {
    const int down = (to.Row - from.Row + kRows) % kRows;
    return Queue(dialog, {0, down <= kRows - down ? kScanDown : kScanUp});
  }
  return Queue(dialog, {0, StepIndex(to) > StepIndex(from) ? kScanRight : kScanLeft});
}

// Aborts the launch under way: a destination away from the origin (where
// Enter is refused) is confirmed, no cargo is taken, and the launch is
// aborted. Its order is not tried again.
int ComputerPlayer::LeaveLaunch(const DialogContext& dialog) {
  if (launching_) attempts_[current_] = kMaxAttempts;
  leaving_ = true;
  switch (dialog.dialog) {
    case Dialog::Destination:
      // One step off the sector it is on, then Enter: refused only where the
      // step lands on the origin, and the next step leaves it.
      return Queue(dialog.dialog, {0, kScanRight, kEnter});
    case Dialog::FleetCount:
    case Dialog::PlatformCount:
      return Queue(dialog.dialog, {'0', kEnter});
    case Dialog::ConfirmLaunch:
      return 'A';
    default:
      return MoveOnKey(dialog.dialog);
  }
}

// Past the bound of keys every dialog is left the shortest way, and the
// phases end with "D": no production set, no launch begun.
int ComputerPlayer::GiveUpKey(const DialogContext& dialog) {
  switch (dialog.dialog) {
    case Dialog::ProductionMenu:
    case Dialog::SetProduction:
    case Dialog::LaunchMenu:
    case Dialog::SelectOrigin:
      launching_ = false;
      return 'D';
    case Dialog::ShipNumber:
      return '0';
    case Dialog::Destination:
    case Dialog::FleetCount:
    case Dialog::PlatformCount:
    case Dialog::ConfirmLaunch:
      return LeaveLaunch(dialog);
    default:
      return MoveOnKey(dialog.dialog);
  }
}

int ComputerPlayer::PlannedKey(const DialogContext& dialog) {
  const bool lost = moves_ > kMaxMovesPerTurn;
  switch (dialog.dialog) {
    case Dialog::ProductionMenu:
      if (!productionPlanned_) {
        production_ = PlanProduction(strategy_);
        productionPlanned_ = true;
      }
      if (!productionSet_ && !production_.empty()) {
        productionSet_ = true;
        return 'S';
      }
      return 'D';
    case Dialog::SetProduction: {
      if (dialog.cursor == nullptr || lost) return 'D';
      for (const ProductionOrder& order : production_) {
        if (!IsOwnSector(order.sector) ||
            Game.SectorAt(order.sector).ProductionChoice == order.choice)
          continue;
        if (*dialog.cursor == order.sector) return '0' + order.choice;
        return MoveOwn(dialog.dialog);
      }
      return 'D';
    }
    case Dialog::LaunchMenu:
      launching_ = leaving_ = false;
      if (!launchesPlanned_) {
        launches_ = PlanLaunches(strategy_);
        attempts_.assign(launches_.size(), 0);
        launchesPlanned_ = true;
      }
      if (CurrentLaunch() == nullptr || lost || launchesBegun_ >= kMaxLaunchesBegun) return 'D';
      ++launchesBegun_;
      return 'L';
    case Dialog::SelectOrigin: {
      launching_ = leaving_ = false;
      const LaunchOrder* launch = CurrentLaunch();
      if (launch == nullptr || dialog.cursor == nullptr || lost) return 'D';
      if (*dialog.cursor == launch->origin) return kEnter;
      return MoveOwn(dialog.dialog);
    }
    case Dialog::ShipNumber: {
      const LaunchOrder* launch = CurrentLaunch();
      if (launch == nullptr) return '0';
      if (dialog.cursor == nullptr || *dialog.cursor != launch->origin) {
        // The game chose another origin (a player counted as holding one
        // planet starts from home): this launch cannot be made.
        attempts_[current_] = kMaxAttempts;
        return '0';
      }
      ++attempts_[current_];
      cargoPrompts_ = 0;
      launching_ = true;
      return '0' + launch->slot;
    }
    case Dialog::Destination: {
      const LaunchOrder* launch = CurrentLaunch();
      // A launch to its own origin is refused for ever: it is left instead.
      if (leaving_ || launch == nullptr || dialog.cursor == nullptr || lost ||
          launch->destination == launch->origin)
        return LeaveLaunch(dialog);
      if (*dialog.cursor == launch->destination) return kEnter;
      return MoveFree(dialog.dialog, *dialog.cursor, launch->destination);
    }
    case Dialog::FleetCount:
    case Dialog::PlatformCount: {
      const LaunchOrder* launch = CurrentLaunch();
      if (leaving_) return LeaveLaunch(dialog);
      // A number asked for again was refused: none is taken then.
      if (launch == nullptr || ++cargoPrompts_ > 2) return Queue(dialog.dialog, {'0', kEnter});
      const uint16_t count =
          dialog.dialog == Dialog::FleetCount ? launch->fleets : launch->platforms;
      return Queue(dialog.dialog, NumberKeys(count));
    }
    case Dialog::ConfirmLaunch:
      return leaving_ ? LeaveLaunch(dialog) : kSpace;
    default:
      return MoveOnKey(dialog.dialog);
  }
}

// Keys a person could press at each dialog, picked at random. Printing is
// left out, and the query menu only shows.
int ComputerPlayer::RandomKey(const DialogContext& dialog) {
  auto pick = [this](std::initializer_list<int> keys) {
    return *(keys.begin() + Random(static_cast<uint32_t>(keys.size())));
  };
  switch (dialog.dialog) {
    case Dialog::ProductionMenu:
      return pick({'S', 'S', 'D'});
    case Dialog::SetProduction:
      if (Random(4) == 0)
        return Queue(dialog.dialog, {0, pick({kScanUp, kScanDown, kScanLeft, kScanRight})});
      return pick({'1', '2', '3', '4', 'D'});
    case Dialog::LaunchMenu:
      return pick({'L', 'L', 'D'});
    case Dialog::SelectOrigin:
      if (Random(3) == 0)
        return Queue(dialog.dialog, {0, pick({kScanUp, kScanDown, kScanLeft, kScanRight})});
      return pick({kEnter, kEnter, 'D'});
    case Dialog::ShipNumber:
      return pick({'1', '2', '3'});
    case Dialog::Destination:
      if (Random(4) != 0)
        return Queue(dialog.dialog, {0, pick({kScanUp, kScanDown, kScanLeft, kScanRight})});
      return kEnter;
    case Dialog::FleetCount:
    case Dialog::PlatformCount: {
      return Queue(dialog.dialog, NumberKeys(Random(40)));
    }
    case Dialog::ConfirmLaunch:
      return pick({kSpace, kSpace, 'A'});
    default:
      return MoveOnKey(dialog.dialog);
  }
}

}  // namespace zeno
