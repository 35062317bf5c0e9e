#include "game/computer_seats.h"

#include <memory>
#include <string>

#include "ai/computer_player.h"
#include "core/dialog.h"
#include "platform/platform.h"

namespace zeno {

class ComputerAtTheKeyboard::Source : public KeySource {
 public:
  explicit Source(const ComputerSeats& seats) : seats_(seats) {
    for (int p = 1; p <= kMaxPlayers; ++p)
      if (seats.seat[p])
        players_[p] = std::make_unique<ComputerPlayer>(*seats.seat[p], seats.seed * 4 + p);
  }

  bool Playing() override {
    const Dialog dialog = CurrentDialog().dialog;
    if (dialog == Dialog::None) return false;  // the set-up screen is the person's
    const int player = Game.CurrentPlayer;
    if (player == 0)
      return dialog == Dialog::GameMenu && EveryoneComputer() && !handedBack_ && GoOn();
    if (player > kMaxPlayers || !players_[player]) return false;
    if (dialog == Dialog::Victory && EveryoneComputer()) return GoOn();
    return true;
  }

  // Watching computers alone, a person ends their play with a key: the
  // game-phase menu is the person's from the next one on.
  void PersonKeyTyped() override {
    if (EveryoneComputer()) handedBack_ = true;
  }
  int NextKey() override {
    const int player = Game.CurrentPlayer;
    if (player == 0 || player > kMaxPlayers || !players_[player]) return 'D';
    const int key = players_[player]->NextKey(CurrentDialog());
    if (const int turn = players_[player]->TakeTurnGivenUp(); turn >= 0)
      ConsoleLine("The computer playing player " + std::to_string(player) +
                  " could not finish its turn " + std::to_string(turn) +
                  " and ended its launches.");
    return key;
  }

 private:
  bool EveryoneComputer() const {
    if (Game.PlayerCount < 2 || Game.PlayerCount > kMaxPlayers) return false;
    for (int p = 1; p <= Game.PlayerCount; ++p)
      if (!players_[p]) return false;
    return true;
  }

  // A game of computers alone goes on until it is decided: then the run ends,
  // or a person takes over.
  bool GoOn() const {
    const bool decided = LivingPlayerCount(Game) <= 1 ||
                         CurrentDialog().dialog == Dialog::Victory ||
                         (seats_.turnLimit > 0 && Game.TurnNumber >= seats_.turnLimit);
    if (decided && seats_.endRunWhenDecided) throw ProgramExit{0};
    return !decided;
  }

  ComputerSeats seats_;
  bool handedBack_ = false;
  std::array<std::unique_ptr<ComputerPlayer>, kMaxPlayers + 1> players_;
};

ComputerAtTheKeyboard::ComputerAtTheKeyboard(const ComputerSeats& seats)
    : source_(seats.Any() ? std::make_unique<Source>(seats) : nullptr) {
  if (source_) SetKeySource(source_.get());
}

ComputerAtTheKeyboard::~ComputerAtTheKeyboard() {
  if (source_) SetKeySource(nullptr);
}

}  // namespace zeno
