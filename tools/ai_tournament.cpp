// Games between the computer player and two yardsticks, played whole in the
// headless runner's machine (virtual clock, scripted set-up), printing the
// table of wins and the mean game length:
//   zeno_ai_tournament [GAMES [four]]   (200 two-player games per pairing by
//   default; "four" plays only the GAMES/4 games of four computers)
// Each game starts from another time of day, so from another galaxy; a
// two-player game not won within 1000 turns counts as undecided. The
// computer sits in seat 1 in half the games and in seat 2 in the other half.
// Also plays four computer players against each other, and reports the
// program's whole time per player turn, an upper bound of the decision time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/game_state.h"
#include "game/program.h"
#include "game/program_state.h"
#include "host/headless_host.h"
#include "host/key_script.h"
#include "platform/platform.h"

namespace zeno {
namespace {

struct Result {
  int winner = 0;  // 0: not decided within the limit
  // A living race whose home rebelled cannot be eliminated: no victory then.
  bool undecidable = false;
  int turns = 0;
  double seconds = 0;
};

Result Play(int players, const std::array<Strategy, 5>& strategies, uint32_t clock, int limit) {
  ResetProgramState();
  Game = GameState{};
  ComputerSeats seats;
  for (int p = 1; p <= players; ++p) seats.seat[p] = strategies[p];
  seats.endRunWhenDecided = true;
  seats.turnLimit = limit;
  seats.seed = clock;
  // The intro's key, no sound, no restore, the number of players.
  KeyScriptResult keys = ParseKeyScript(std::string("xNN") + char('0' + players));
  HeadlessHost host(keys.keys, clock);
  const auto start = std::chrono::steady_clock::now();
  RunProgram(host, seats);
  Result result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.turns = Game.TurnNumber;
  int alive = 0;
  for (int p = 1; p <= players; ++p)
    if (Game.PlayerStatus[p] == kPlayerAlive) {
      ++alive;
      result.winner = p;
    }
  if (alive != 1) result.winner = 0;
  for (int p = 1; p <= players; ++p)
    if (Game.PlayerStatus[p] == kPlayerAlive &&
        Game.SectorAt(HomeSectorOf(players, p)).HomeMark == kNeutral)
      result.undecidable = true;
  if (std::getenv("ZENO_TOURNAMENT_DEBUG") != nullptr) {
    std::map<std::string, int> kinds;
    for (const TraceEvent& e : host.trace())
      if (e.kind == TraceEvent::Kind::Message) ++kinds[e.text.substr(0, 24)];
    for (const auto& [text, n] : kinds)
      if (n > 20) std::printf("   %5d %s\n", n, text.c_str());
    int shown = 0;
    for (auto it = host.trace().rbegin(); it != host.trace().rend() && shown < 12; ++it)
      if (it->kind == TraceEvent::Kind::Message && it->text.find("MOTHERSHIP") == 0) {
        std::printf("    %s\n", it->text.c_str());
        ++shown;
      }
    for (int p = 1; p <= players; ++p) {
      long n = 0, f = 0, w = 0, b = 0;
      ForEachSectorInStepOrder(Game, [&](const Sector& x) {
        if (x.Owner != OwnerCode(p)) return;
        ++n;
        f += x.BattleFleets;
        w += x.WeaponsPlatforms;
        b += x.DefenseBases;
      });
      ForEachSectorInStepOrder(Game, [&](const Sector& x) {
        if (x.Owner == OwnerCode(p) && x.BattleFleets + x.WeaponsPlatforms > 500)
          std::printf("    %s F%d W%d B%d\n", x.Name.Str().c_str(), x.BattleFleets,
                      x.WeaponsPlatforms, x.DefenseBases);
      });
      const Sector& h = Game.SectorAt(HomeSectorOf(players, p));
      std::printf("  p%d %s sectors %ld F %ld W %ld B %ld  home %c%c F%d W%d B%d PL%d/%d\n", p,
                  Game.PlayerStatus[p] == kPlayerAlive ? "alive" : "out", n, f, w, b, h.Owner,
                  h.HomeMark, h.BattleFleets, h.WeaponsPlatforms, h.DefenseBases, h.ProductionLevel,
                  h.ResourceLevel);
    }
  }
  BindHost(nullptr);
  return result;
}

uint32_t ClockOf(int game) {
  // Spread over the day, in hundredths since midnight.
  return static_cast<uint32_t>((game * 7919u + 1234u) % 8'640'000u);
}

const char* Name(Strategy s) {
  switch (s) {
    case Strategy::Computer:
      return "computer";
    case Strategy::Greedy:
      return "greedy";
    default:
      return "random keys";
  }
}

void Pairing(Strategy opponent, int games) {
  constexpr int kLimit = 1000;
  int wins = 0, losses = 0, undecided = 0, undecidable = 0;
  long turns = 0;
  for (int g = 0; g < games; ++g) {
    const bool first = g % 2 == 0;
    std::array<Strategy, 5> s{};
    s[1] = first ? Strategy::Computer : opponent;
    s[2] = first ? opponent : Strategy::Computer;
    const Result r = Play(2, s, ClockOf(g), kLimit);
    turns += r.turns;
    if (r.winner == 0) {
      ++undecided;
      undecidable += r.undecidable;
    } else if (r.winner == (first ? 1 : 2)) {
      ++wins;
    } else {
      ++losses;
    }
  }
  std::printf(
      "computer vs %-12s %4d games  won %4d (%5.1f %%)  lost %4d  undecided %4d (%d with a "
      "rebel home)  mean %.1f turns\n",
      Name(opponent), games, wins, 100.0 * wins / games, losses, undecided, undecidable,
      static_cast<double>(turns) / games);
}

void FourComputers(int games) {
  constexpr int kLimit = 200;
  int decided = 0, longest = 0, undecidable = 0;
  long turns = 0;
  double seconds = 0;
  long playerTurns = 0;
  for (int g = 0; g < games; ++g) {
    const std::array<Strategy, 5> s{Strategy::Computer, Strategy::Computer, Strategy::Computer,
                                    Strategy::Computer, Strategy::Computer};
    const Result r = Play(4, s, ClockOf(1000 + g), kLimit);
    decided += r.winner != 0;
    undecidable += r.winner == 0 && r.undecidable;
    undecidable += r.winner == 0 && r.undecidable;
    turns += r.turns;
    longest = std::max(longest, r.turns);
    seconds += r.seconds;
    playerTurns += 4L * r.turns;
  }
  std::printf(
      "four computers          %4d games  won within %d turns: %d (of the others, %d with a "
      "rebel home)  mean %.1f turns, longest %d\n",
      games, kLimit, decided, undecidable, static_cast<double>(turns) / games, longest);
  std::printf("whole program time per player turn: %.3f ms (the decision is part of it)\n",
              1000.0 * seconds / static_cast<double>(playerTurns));
}

}  // namespace
}  // namespace zeno

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 200;
  if (games < 1) {
    std::fprintf(stderr, "usage: zeno_ai_tournament [GAMES]\n");
    return 2;
  }
  const bool fourOnly = argc > 2 && std::string(argv[2]) == "four";
  if (!fourOnly) {
    zeno::Pairing(zeno::Strategy::RandomKeys, games);
    zeno::Pairing(zeno::Strategy::Greedy, games);
  }
  zeno::FourComputers(games / 4 > 0 ? games / 4 : 1);
  return 0;
}
