// Games between the computer player and two yardsticks, played whole in the
// headless runner's machine (virtual clock, scripted set-up), printing the
// table of wins and the mean game length:
//   zeno_ai_tournament [GAMES] [--four] [--from N] [--list]
// GAMES two-player games per pairing (200 by default), then GAMES games of
// four computers; --four plays only those, --from N starts at game N (another
// set of clocks), --list prints every game.
// Each game starts from another time of day, so from another galaxy; a
// two-player game not won within 1000 turns counts as undecided, a game of
// four computers not won within 200 turns too. The computer sits in seat 1
// in half the two-player games and in seat 2 in the other half. Last, the
// computer's decisions are timed on states from the middle of games.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/game_state.h"
#include "game/program.h"
#include "game/program_state.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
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

struct Options {
  int games = 200;
  int first = 0;  // the first game's number: another set of clocks
  bool fourOnly = false;
  bool listGames = false;
};

void Pairing(Strategy opponent, const Options& options) {
  const int games = options.games, first = options.first;
  const bool listGames = options.listGames;
  constexpr int kLimit = 1000;
  int wins = 0, losses = 0, undecided = 0, undecidable = 0;
  long turns = 0;
  for (int g = first; g < first + games; ++g) {
    const bool seatOne = g % 2 == 0;
    std::array<Strategy, 5> s{};
    s[1] = seatOne ? Strategy::Computer : opponent;
    s[2] = seatOne ? opponent : Strategy::Computer;
    const Result r = Play(2, s, ClockOf(g), kLimit);
    if (listGames)
      std::printf("  game %3d: computer in seat %d, winner %d after %d turns%s\n", g,
                  seatOne ? 1 : 2, r.winner, r.turns, r.undecidable ? " (rebel home)" : "");
    turns += r.turns;
    if (r.winner == 0) {
      ++undecided;
      undecidable += r.undecidable;
    } else if (r.winner == (seatOne ? 1 : 2)) {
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

void FourComputers(const Options& options) {
  const int games = options.games, first = options.first;
  const bool listGames = options.listGames;
  constexpr int kLimit = 200;
  int decided = 0, longest = 0, undecidable = 0;
  long turns = 0;
  double seconds = 0;
  long playerTurns = 0;
  for (int g = first; g < first + games; ++g) {
    const std::array<Strategy, 5> s{Strategy::Computer, Strategy::Computer, Strategy::Computer,
                                    Strategy::Computer, Strategy::Computer};
    const Result r = Play(4, s, ClockOf(1000 + g), kLimit);
    if (listGames)
      std::printf("  game %3d: winner %d after %d turns%s\n", g, r.winner, r.turns,
                  r.undecidable ? " (rebel home)" : "");
    decided += r.winner != 0;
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

// The computer's decision for a whole turn (its production and launches) timed
// directly on states from the middle of games: every living computer's turn
// at several turns of games of four computers and of two-player games.
void DecisionTimes() {
  double total = 0, longest = 0;
  long samples = 0;
  volatile size_t plans = 0;  // keeps the planning calls
  auto timeDecisions = [&](int players, const std::array<Strategy, 5>& s) {
    for (int p = 1; p <= players; ++p) {
      if (s[p] != Strategy::Computer || Game.PlayerStatus[p] != kPlayerAlive) continue;
      Game.CurrentPlayer = static_cast<uint8_t>(p);
      const auto start = std::chrono::steady_clock::now();
      const auto production = PlanProduction(Strategy::Computer);
      const auto launches = PlanLaunches(Strategy::Computer);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      total += ms;
      longest = std::max(longest, ms);
      ++samples;
      plans = plans + production.size() + launches.size();
    }
  };
  const std::array<Strategy, 5> four{Strategy::Computer, Strategy::Computer, Strategy::Computer,
                                     Strategy::Computer, Strategy::Computer};
  const std::array<Strategy, 5> pair{Strategy::Computer, Strategy::Computer, Strategy::RandomKeys};
  for (int g = 0; g < 20; ++g)
    for (int turns = 20; turns <= 120; turns += 20) {
      Play(4, four, ClockOf(2000 + g), turns);
      timeDecisions(4, four);
      Play(2, pair, ClockOf(3000 + g), turns);
      timeDecisions(2, pair);
    }
  std::printf("computer's decision for a whole turn: mean %.3f ms, longest %.3f ms (%ld turns)\n",
              total / static_cast<double>(samples), longest, samples);
}

}  // namespace
}  // namespace zeno

int main(int argc, char** argv) {
  zeno::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "four" || arg == "--four") {
      options.fourOnly = true;
    } else if (arg == "--list") {
      options.listGames = true;
    } else if (arg == "--from" && i + 1 < argc) {
      options.first = std::atoi(argv[++i]);
    } else {
      options.games = std::atoi(arg.c_str());
      if (options.games < 1) {
        std::fprintf(stderr, "usage: zeno_ai_tournament [GAMES] [--four] [--from N] [--list]\n");
        return 2;
      }
    }
  }
  if (!options.fourOnly) {
    zeno::Pairing(zeno::Strategy::RandomKeys, options);
    zeno::Pairing(zeno::Strategy::Greedy, options);
  }
  zeno::FourComputers(options);
  zeno::DecisionTimes();
  return 0;
}
