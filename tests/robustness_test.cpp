// Long random key scripts through the whole program: every run ends cleanly
// and leaves a game state whose invariants hold, wherever the keys ran out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_record.h"
#include "game/program.h"
#include "host/headless/headless_runner.h"
#include "support/in_process_game.h"

namespace zeno {
namespace {

using namespace testing;

struct WeightedKey {
  int weight;
  std::string_view key;
};

// Mostly the commands and answers of the game's dialogs, "D" above all so
// that turns go by; now and then a key that is no command at all.
constexpr WeightedKey kKeys[] = {
    {30, "D"},     {6, "L"},      {4, "Q"},       {10, "1"},      {5, "2"},          {5, "3"},
    {2, "4"},      {3, "0"},      {3, "5"},       {2, "9"},       {8, "{ENTER}"},    {4, "{UP}"},
    {4, "{DOWN}"}, {5, "{LEFT}"}, {5, "{RIGHT}"}, {4, "{SPACE}"}, {3, "A"},          {3, "k"},
    {2, "B"},      {2, "S"},      {2, "R"},       {1, "P"},       {1, "F"},          {1, "C"},
    {1, "T"},      {1, "N"},      {2, "Y"},       {1, "X"},       {1, "{CODE 205}"}, {1, "{ESC}"},
    {1, "H"},
};

class KeyScript {
 public:
  explicit KeyScript(uint32_t seed) : random_(seed) {
    for (const WeightedKey& k : kKeys) totalWeight_ += k.weight;
  }

  // The set-up answers for a new game of 2 to 4 players.
  std::string NewGame(bool sound) {
    return std::string("x") + (sound ? "Y" : "N") + "N" + char('2' + Below(3));
  }

  // `count` keys; one in twenty-five is a whole launch with a random ship,
  // destination and cargo, so that battles happen.
  std::string Keys(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += Below(25) == 0 ? Launch() : std::string(Pick());
    return keys;
  }

  uint32_t Below(uint32_t n) { return random_() % n; }

 private:
  std::string_view Pick() {
    int at = static_cast<int>(Below(static_cast<uint32_t>(totalWeight_)));
    for (const WeightedKey& k : kKeys) {
      if (at < k.weight) return k.key;
      at -= k.weight;
    }
    return "D";
  }

  std::string Launch() {
    std::string keys = "L" + std::to_string(1 + Below(3)) + "k";
    static constexpr std::string_view kMoves[] = {"{UP}", "{DOWN}", "{LEFT}", "{RIGHT}"};
    for (uint32_t m = Below(8); m > 0; --m) keys += kMoves[Below(4)];
    keys += "{ENTER}" + std::to_string(Below(6000)) + "{ENTER}" + std::to_string(Below(600)) +
            "{ENTER}{SPACE}k";
    return keys;
  }

  std::mt19937 random_;
  int totalWeight_ = 0;
};

// A two-player war the Terrans have won: every sector is theirs, with random
// figures, many of them too weakly held to keep the peace; the count of
// planets is what it was before the victory.
GameState WonWar(KeyScript& random) {
  GameState g = MakeGame(2, 40);
  g.PlayerStatus[2] = 'x';
  g.PlanetCount[1] = 3;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        Sector& s = g.Sectors[r][c][l];
        s.Owner = 't';
        s.HomeMark = s.Coord() == CoordNamed(111) ? 't' : kNeutral;
        s.ResourceLevel = static_cast<uint8_t>(1 + random.Below(10));
        s.ProductionLevel = static_cast<uint8_t>(random.Below(s.ResourceLevel + 1u));
        s.BattleFleets = static_cast<uint16_t>(random.Below(120));
        s.DefenseBases = static_cast<uint16_t>(random.Below(30));
      }
  // Both homes keep their resource level; the Terrans', never taken, its production.
  for (int home : {111, 553}) SectorNamed(g, home).ResourceLevel = 10;
  SectorNamed(g, 111).ProductionLevel = 10;
  return g;
}

// Three players in turn 20: two Terran ships arrive together at the Gorrean
// home next turn, the third at the Orion home two turns later, each strong
// enough to take it.
GameState LastBattles() {
  GameState g = MakeGame(3, 20);
  for (int slot = 1; slot <= 3; ++slot) {
    Mothership& m = g.Ships[1][slot];
    m.Origin = CoordNamed(211);
    m.Destination = slot < 3 ? CoordNamed(253) : CoordNamed(532);
    m.ArrivalTurn = slot < 3 ? 21 : 23;
    m.WarpTurn = slot < 3 ? 5 : 3;  // both voyages six steps long
    m.BattleFleets = 9000;
    m.WeaponsPlatforms = 100;
  }
  SectorNamed(g, 211).BattleFleets = 200;
  return g;
}

bool IsRace(char c) {
  return PlayerOfOwner(c) != 0;
}

// The invariants of the game state. A run can end at any key: inside a
// refused set-up screen (the old galaxy with the refused count), or with one
// ship of the current player half-way through its launch dialog.
void ExpectInvariants(const DecodedSave& save) {
  const bool counted = save.PlayerCount >= 2 && save.PlayerCount <= kMaxPlayers;
  const int players = counted ? save.PlayerCount : kMaxPlayers;

  OneBased<int, kMaxPlayers> homeMarks{}, owned{};
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        const Sector& s = save.Sectors[r][c][l];
        SCOPED_TRACE(::testing::Message() << "sector " << r << c << l);
        EXPECT_EQ(s.Coord(), (SectorCoord{uint8_t(r), uint8_t(c), uint8_t(l)}));
        EXPECT_EQ(s.Name.Str(), std::to_string(r * 100 + c * 10 + l));
        EXPECT_TRUE(s.Owner == kNeutral || (IsRace(s.Owner) && PlayerOfOwner(s.Owner) <= players))
            << "owner " << int{s.Owner};
        EXPECT_LE(s.ProductionChoice, kProduceProductionLevel);
        EXPECT_EQ(s.ProductionCode.Str(), ProductionCodeText(s.ProductionChoice));
        EXPECT_LE(s.ProductionLevel, s.ResourceLevel);
        if (IsRace(s.Owner)) ++owned[PlayerOfOwner(s.Owner)];
        if (s.HomeMark == kNeutral) continue;
        ASSERT_TRUE(IsRace(s.HomeMark)) << "home mark " << int{s.HomeMark};
        const int race = PlayerOfOwner(s.HomeMark);
        ++homeMarks[race];
        if (counted) {
          EXPECT_EQ(s.Coord(), HomeSectorOf(players, race)) << "a mark off its home";
        }
      }

  int alive = 0, halfLaunched = 0;
  for (int p = 1; p <= players; ++p) {
    SCOPED_TRACE(::testing::Message() << "player " << p);
    EXPECT_LE(homeMarks[p], 1);
    EXPECT_LE(save.PlanetCount[p], kSectorCount) << "a count that wrapped";
    ASSERT_TRUE(save.PlayerStatus[p] == 'a' || save.PlayerStatus[p] == 'x');
    if (save.PlayerStatus[p] != 'a') continue;
    ++alive;
    // Captures, losses and rebellions move a count with the sectors; only a
    // victory hands over sectors without counting them.
    EXPECT_LE(save.PlanetCount[p], owned[p]);
    for (int slot = 1; slot <= 3; ++slot) {
      SCOPED_TRACE(::testing::Message() << "ship " << slot);
      const Mothership& m = save.Ships[p][slot];
      EXPECT_TRUE(m.Status == 'g' || m.Status == 'l' || m.Status == 'r');
      if (m.WarpTurn > 0) {
        EXPECT_LE(m.WarpTurn, 10);
        EXPECT_FALSE(m.Destination.IsNone());
        EXPECT_GE(m.ArrivalTurn, save.TurnNumber) << "a ship that missed its landing";
      } else if (!Docked(m)) {
        ++halfLaunched;
        EXPECT_EQ(p, save.CurrentPlayer) << "only the current player can be launching";
        EXPECT_FALSE(m.Origin.IsNone());
      }
    }
  }
  EXPECT_LE(halfLaunched, 1);
  EXPECT_GE(alive, 1);
}

// The whole program run in this process, in a scratch directory, on the test
// machine; each time the game-phase menu shows, the moment a game can be
// saved, the game state must pass the restore's check.
class CheckingHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void MessageShown(std::string_view text) override {
    HeadlessHost::MessageShown(text);
    if (text != kGamePhaseMenu) return;
    ++menus;
    if (std::string why = CheckSavedGame(DecodeSaveRecord(EncodeSaveRecord(Game))); !why.empty())
      refusals.push_back("turn " + std::to_string(Game.TurnNumber) + ": " + why);
  }
  int menus = 0;
  std::vector<std::string> refusals;
};

struct CheckedRun {
  int exitStatus = -1;
  std::vector<std::string> console;
  int menus = 0;
  std::vector<std::string> refusals;
};

CheckedRun RunChecked(const RunRequest& plan, const ComputerSeats& computer = {}) {
  const std::filesystem::path dir = ScratchDir("run");
  std::string planted;
  for (const auto& [name, contents] : plan.files) {
    std::ofstream(dir / name, std::ios::binary) << contents;
    if (name == "Zenos.sav") planted = contents;
  }
  uint32_t clock = 0;
  EXPECT_TRUE(ParseClock(plan.clock, clock));
  KeyScriptResult keys = ParseKeyScript(plan.keys);
  EXPECT_EQ(keys.error, "");

  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(dir);  // the game's files live in the current directory
  Game = GameState{};
  CheckingHost host(std::move(keys.keys), clock);
  CheckedRun run;
  run.exitStatus = RunProgram(host, computer);
  BindHost(nullptr);
  std::filesystem::current_path(home);
  run.console = host.console();
  run.menus = host.menus;
  run.refusals = host.refusals;
  ExpectWrittenSaveRestores(dir / "Zenos.sav", planted);
  return run;
}

TEST(Robustness, RandomKeyScriptsEndCleanlyWithTheInvariantsHolding) {
  // New games of 2 to 4 players; a won war whose weak sectors rebel; and a
  // war about to end in two eliminations and the victory.
  enum Start { kNewGame, kWonWar, kLastBattles };
  constexpr int kRuns = 24;
  constexpr int kKeysPerRun = 4000;
  int menus = 0;
  for (uint32_t seed = 1; seed <= kRuns; ++seed) {
    const Start start = static_cast<Start>(seed % 3);
    const bool sound = seed % 4 == 0;
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " start " << start);
    KeyScript script(seed);
    RunRequest plan;
    if (start == kNewGame) {
      plan.keys = script.NewGame(sound) + script.Keys(kKeysPerRun);
    } else {
      const GameState state = start == kWonWar ? WonWar(script) : LastBattles();
      plan = RunFrom(state, script.Keys(kKeysPerRun), sound);
    }
    plan.clock = "1" + std::to_string(seed % 10) + ":30:00.00";
    const CheckedRun run = RunChecked(plan);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.console.empty() ||
                run.console == std::vector<std::string>{"Thanks for Playing ZENOSPHERE!"});
    EXPECT_EQ(run.refusals, std::vector<std::string>{}) << "states the restore would refuse";
    menus += run.menus;
    ExpectInvariants(DecodeSaveRecord(EncodeSaveRecord(Game)));
  }
  EXPECT_GT(menus, kRuns * 10) << "the runs get through turns";
}

TEST(Robustness, ComputerSeatsKeepTheInvariantsAfterEveryTurn) {
  // A person with random keys against the computer and the yardsticks; then
  // games of computer players alone, to their end or the turn limit.
  constexpr int kRuns = 12;
  constexpr Strategy kStrategies[] = {Strategy::Computer, Strategy::Greedy, Strategy::RandomKeys};
  int menus = 0;
  for (uint32_t seed = 1; seed <= kRuns; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    KeyScript script(seed);
    const bool alone = seed % 2 == 0;
    ComputerSeats computer;
    for (int p = alone ? 1 : 2; p <= kMaxPlayers; ++p)
      computer.seat[p] = kStrategies[(seed + p) % 3];
    computer.endRunWhenDecided = true;
    computer.turnLimit = 60;
    computer.seed = seed;
    RunRequest plan;
    plan.keys = script.NewGame(seed % 4 == 1) + (alone ? "" : script.Keys(3000));
    plan.clock = "0" + std::to_string(seed % 10) + ":10:00.00";
    const CheckedRun run = RunChecked(plan, computer);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.refusals, std::vector<std::string>{}) << "states the restore would refuse";
    menus += run.menus;
    ExpectInvariants(DecodeSaveRecord(EncodeSaveRecord(Game)));
  }
  EXPECT_GT(menus, kRuns * 10) << "the runs get through turns";
}

}  // namespace
}  // namespace zeno
