// The pieces, measured on the test machine's speaker log: what they are made
// of, how long they last at a DelayFactor of 0.77, and how keys stop them.
#include "sound/tunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/random.h"
#include "game/program_state.h"
#include "host/headless/headless_host.h"
#include "platform/platform.h"
#include "sound/note_player.h"

namespace zeno {
namespace {

constexpr uint32_t kNever = 0xFFFFFFFFu;  // a key delay no piece outlasts

// What the speaker did, unit by unit: a tone or silence set with the wait that
// followed it, a plain wait, or a key test.
struct Unit {
  enum class Kind { Sound, Wait, KeyTest } kind = Kind::Sound;
  uint64_t at = 0;
  unsigned hz = 0;
  uint64_t us = 0;  // Sound: the wait that followed it (0 if none)
  int16_t tempo = 0;
  uint16_t cut = 0;
};

// The test machine, also noting the waits, key tests and the note player's
// tempo and cut at every tone change.
class RecordingHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void StartTone(unsigned hz) override {
    HeadlessHost::StartTone(hz);
    units.push_back({Unit::Kind::Sound, now_microseconds(), hz, 0, Tempo, NoteCut});
  }
  void Silence() override { StartTone(0); }
  void WaitMicroseconds(uint32_t us) override {
    if (!units.empty() && units.back().kind == Unit::Kind::Sound && units.back().us == 0) {
      units.back().us = us;
    } else {
      units.push_back({Unit::Kind::Wait, now_microseconds(), 0, us, Tempo, NoteCut});
    }
    HeadlessHost::WaitMicroseconds(us);
  }
  bool KeyWaiting() override {
    units.push_back({Unit::Kind::KeyTest, now_microseconds(), 0, 0, Tempo, NoteCut});
    return HeadlessHost::KeyWaiting();
  }
  std::vector<Unit> units;
};

// How long the note player holds a note value at a tempo and cut (DelayFactor
// 0.77), measured on a machine of its own: the durations themselves are
// pinned by the note player's tests.
uint64_t NoteDuration(int16_t tempo, uint16_t cut, int16_t value) {
  static std::map<std::tuple<int16_t, uint16_t, int16_t>, uint64_t> known;
  const auto key = std::make_tuple(tempo, cut, value);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  const int16_t tempoBefore = Tempo;
  const uint16_t cutBefore = NoteCut;
  const double factorBefore = DelayFactor;
  HeadlessHost machine{std::vector<ScriptedKey>{}};
  BindHost(&machine);
  Tempo = tempo;
  NoteCut = cut;
  DelayFactor = 0.77;
  PlayNote(0, value);
  BindHost(nullptr);
  Tempo = tempoBefore;
  NoteCut = cutBefore;
  DelayFactor = factorBefore;
  return known[key] = machine.now_microseconds();
}

// The note value of a wait at the tempo and cut it was played with, or 0 when
// the wait is no note.
int NoteValueOf(const Unit& u) {
  for (int16_t value : {1, 2, 4, 8, 16, 32, 64})
    if (u.us == NoteDuration(u.tempo, u.cut, value)) return value;
  return 0;
}

struct Note {
  unsigned hz = 0;
  int value = 0;
  int16_t tempo = 0;
  uint16_t cut = 0;
  uint64_t at = 0;
  bool operator==(const Note& o) const { return hz == o.hz && value == o.value; }
};

struct SweepRun {
  unsigned from = 0, to = 0;
  uint64_t stepUs = 0, at = 0;
};

// A piece as heard: its notes (rests included), gaps, sweeps and key tests.
struct Heard {
  std::vector<Note> notes;
  std::vector<SweepRun> sweeps;
  std::vector<uint64_t> keyTests;  // moments
  int gaps = 0;
  uint64_t start = 0, end = 0;

  int Rests() const {
    return static_cast<int>(
        std::count_if(notes.begin(), notes.end(), [](const Note& n) { return n.hz == 0; }));
  }
  std::set<int> Values() const {
    std::set<int> v;
    for (const Note& n : notes) v.insert(n.value);
    return v;
  }
  // Tempos in the order the notes met them, repeats folded.
  std::vector<int> Tempos() const {
    std::vector<int> t;
    for (const Note& n : notes) {
      if (t.empty() || t.back() != n.tempo) t.push_back(n.tempo);
    }
    return t;
  }
  double Seconds() const { return static_cast<double>(end - start) / 1e6; }
  // Notes between two moments.
  std::vector<Note> NotesBetween(uint64_t from, uint64_t to) const {
    std::vector<Note> out;
    for (const Note& n : notes) {
      if (n.at >= from && n.at < to) out.push_back(n);
    }
    return out;
  }
};

// Whether a step of `u.us` at `u.hz` carries a run on by one Hz in its direction.
bool Continues(const SweepRun& run, const Unit& u) {
  const int step = static_cast<int>(u.hz) - static_cast<int>(run.to);
  if (run.stepUs != u.us || (step != 1 && step != -1)) return false;
  return run.from == run.to || (run.to > run.from) == (step > 0);
}

Heard Interpret(const std::vector<Unit>& units, uint64_t from, uint64_t to) {
  Heard h;
  h.start = from;
  h.end = to;
  for (const Unit& u : units) {
    if (u.at < from || u.at > to) continue;
    if (u.kind == Unit::Kind::KeyTest) {
      h.keyTests.push_back(u.at);
    } else if (u.kind == Unit::Kind::Sound && u.us > 0) {
      if (const int value = NoteValueOf(u)) {
        h.notes.push_back({u.hz, value, u.tempo, u.cut, u.at});
      } else if (u.hz == 0 && u.us == 5000) {
        ++h.gaps;
      } else if (u.hz != 0) {
        // A sweep step: it goes on the run it continues, or starts one.
        if (h.sweeps.empty() || !Continues(h.sweeps.back(), u)) {
          h.sweeps.push_back({u.hz, u.hz, u.us, u.at});
        } else {
          h.sweeps.back().to = u.hz;
        }
      }
    }
  }
  return h;
}

// Plays a piece on a fresh test machine; `keyAtMs` is when a key arrives.
struct Played {
  RecordingHost host;
  Heard heard;
  explicit Played(const std::function<void()>& piece, uint32_t keyAtMs = kNever,
                  uint32_t clockHundredths = 0)
      : host(std::vector<ScriptedKey>{{'k', keyAtMs}}, clockHundredths) {
    ResetProgramState();  // DelayFactor 0.77, no tempo or cut left from before
    BindHost(&host);
    piece();
    BindHost(nullptr);
    heard = Interpret(host.units, 0, host.now_microseconds());
  }
  unsigned LastHz() const { return host.speaker_log().empty() ? 0 : host.speaker_log().back().hz; }
};

double Tenths(double seconds) {
  return std::round(seconds * 10) / 10;
}

TEST(Tunes, EachPieceMeetsItsRow) {
  struct Row {
    std::string name;
    std::function<void()> piece;
    std::vector<int> tempos;
    int notes, rests;
    std::set<int> values;
    double seconds;
    int keyTests;  // -1: not counted here
    int sweeps;
  };
  const Row rows[] = {
      {"TerranFanfare", TerranFanfare, {130}, 22, 2, {8, 16, 32}, 3.3, 2, 0},
      {"TerranAnthem", TerranAnthem, {130}, 118, 19, {8, 16, 32, 64}, 17.4, 10, 0},
      {"GorreanFanfare", GorreanFanfare, {100}, 18, 0, {8, 16, 32}, 5.4, 2, 0},
      {"GorreanBattleTheme",
       GorreanBattleTheme,
       {100, 90, 80, 70, 90},
       104,
       0,
       {4, 8, 16, 32, 64},
       28.5,
       18,
       0},
      {"OrionFanfare", OrionFanfare, {60}, 65, 26, {16, 32, 64}, 6.5, 7, 0},
      {"OrionJig", OrionJig, {25, 45, 55, 60}, 369, 101, {8, 16, 32, 64}, 42.5, 34, 0},
      {"CentaurianFanfare", CentaurianFanfare, {110}, 52, 28, {32, 64}, 4.2, 2, 0},
      {"CentaurianAnthem",
       CentaurianAnthem,
       {110, 50, 110, 70, 110, 100},
       402,
       93,
       {2, 4, 8, 32, 64},
       35.1,
       -1,
       15},
      {"FailureTune", FailureTune, {110, 100, 80}, 11, 5, {4, 8, 16, 32}, 2.8, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Played run(row.piece);
    const Heard& h = run.heard;
    EXPECT_EQ(h.Tempos(), row.tempos);
    EXPECT_EQ(static_cast<int>(h.notes.size()), row.notes);
    EXPECT_EQ(h.Rests(), row.rests);
    EXPECT_EQ(h.Values(), row.values);
    EXPECT_EQ(Tenths(h.Seconds()), row.seconds) << h.Seconds();
    if (row.keyTests >= 0) {
      EXPECT_EQ(static_cast<int>(h.keyTests.size()), row.keyTests);
    }
    EXPECT_EQ(static_cast<int>(h.sweeps.size()), row.sweeps);
    EXPECT_EQ(h.gaps, 0);
    EXPECT_EQ(run.LastHz(), 0u) << "ends silent";
  }
}

TEST(Tunes, IntroThemeOpensOnceThenMarchesOverAndOver) {
  // A key late in the third pass; the passes before it are whole.
  Played run(IntroTheme, 150000);
  const Heard& all = run.heard;
  ASSERT_GE(all.keyTests.size(), 67u);
  const uint64_t pass1 = all.keyTests[0], pass2 = all.keyTests[33], pass3 = all.keyTests[66];

  Heard opening = Interpret(run.host.units, 0, pass1 - 1);
  EXPECT_EQ(opening.notes.size(), 15u);
  EXPECT_EQ(opening.Rests(), 1);
  EXPECT_EQ(opening.gaps, 3);
  EXPECT_TRUE(opening.keyTests.empty());
  EXPECT_EQ(Tenths(pass1 / 1e6), 2.9) << pass1;

  Heard first = Interpret(run.host.units, pass1, pass2 - 1);
  Heard second = Interpret(run.host.units, pass2, pass3 - 1);
  for (const Heard* pass : {&first, &second}) {
    EXPECT_EQ(pass->notes.size(), 323u);
    EXPECT_EQ(pass->Rests(), 1);
    EXPECT_EQ(pass->gaps, 72);
    EXPECT_EQ(pass->keyTests.front(), pass->start) << "a key test opens every pass";
    EXPECT_EQ(pass->Values(), (std::set<int>{8, 16, 32}));
    EXPECT_EQ(pass->Tempos(), std::vector<int>{105});
  }
  EXPECT_EQ(Tenths((pass2 - pass1) / 1e6), 70.8) << (pass2 - pass1);
  // 33 key tests a pass: the one that opens it and 32 within. (The last one of
  // a pass falls at the same moment as the next pass's first.)
  for (size_t k = 0; k + 33 < all.keyTests.size(); ++k) {
    EXPECT_EQ(all.keyTests[k + 33] - all.keyTests[k], pass2 - pass1) << k;
  }
  EXPECT_EQ(first.notes, second.notes);
  EXPECT_EQ(pass3 - pass2, pass2 - pass1);

  // Six glides a pass: a 4 ms sweep, then a cut note on the sweep's last pitch.
  ASSERT_EQ(first.sweeps.size(), 6u);
  int up = 0, low = 0;
  for (const SweepRun& s : first.sweeps) {
    EXPECT_EQ(s.stepUs, 4000u);
    const auto next = std::find_if(first.notes.begin(), first.notes.end(),
                                   [&](const Note& n) { return n.at > s.at; });
    ASSERT_NE(next, first.notes.end());
    EXPECT_EQ(next->hz, s.to);
    if (s.from == 393 && s.to == 417) {
      ++up;
      EXPECT_EQ(next->cut, 96);
    } else if (s.from == 264 && s.to == 296) {
      ++low;
      EXPECT_EQ(next->cut, 128);
    }
  }
  EXPECT_EQ(up, 3);
  EXPECT_EQ(low, 3);
}

TEST(Tunes, FanfaresAreMadeOfTheirAnthems) {
  Played terranAnthem(TerranAnthem), terranFanfare(TerranFanfare);
  const Heard& anthem = terranAnthem.heard;
  // The first and fourth phrases (phrases end at key tests), then one note.
  std::vector<Note> expected = anthem.NotesBetween(0, anthem.keyTests[0]);
  const auto fourth = anthem.NotesBetween(anthem.keyTests[2], anthem.keyTests[3]);
  expected.insert(expected.end(), fourth.begin(), fourth.end());
  std::vector<Note> fanfare = terranFanfare.heard.notes;
  ASSERT_EQ(fanfare.size(), expected.size() + 1);
  fanfare.pop_back();
  EXPECT_EQ(fanfare, expected);

  Played gorreanTheme(GorreanBattleTheme), gorreanFanfare(GorreanFanfare);
  EXPECT_EQ(gorreanFanfare.heard.notes, std::vector<Note>(gorreanTheme.heard.notes.begin(),
                                                          gorreanTheme.heard.notes.begin() + 18));

  // The Orion fanfare is the first 65 notes of the jig's main part, which
  // follows 2 x 12 slow notes and 2 x 16 quickening ones.
  Played jig(OrionJig), orionFanfare(OrionFanfare);
  EXPECT_EQ(orionFanfare.heard.notes,
            std::vector<Note>(jig.heard.notes.begin() + 56, jig.heard.notes.begin() + 121));
}

TEST(Tunes, TemposChangeWhereTheRowsSay) {
  Played gorrean(GorreanBattleTheme);
  std::vector<int> tempos;
  for (const Note& n : gorrean.heard.notes) tempos.push_back(n.tempo);
  std::vector<int> expected(94, 100);
  for (int t : {90, 90, 80, 80, 70, 70, 90, 90, 90, 90}) expected.push_back(t);
  EXPECT_EQ(tempos, expected);

  Played jig(OrionJig);
  const auto& notes = jig.heard.notes;
  ASSERT_EQ(notes.size(), 369u);
  for (size_t i = 0; i < notes.size(); ++i) {
    const int expectedTempo = i < 24 ? 25 : i < 40 ? 45 : i < 56 ? 55 : 60;
    EXPECT_EQ(notes[i].tempo, expectedTempo) << i;
  }
  // The slow phrase and the quickening phrase are each played twice.
  EXPECT_TRUE(std::equal(notes.begin(), notes.begin() + 12, notes.begin() + 12));
  EXPECT_TRUE(std::equal(notes.begin() + 24, notes.begin() + 40, notes.begin() + 40));
}

TEST(Tunes, CentaurianFanfareIsOneRhythmOnBTwiceAroundASilence) {
  Played run(CentaurianFanfare);
  const auto& notes = run.heard.notes;
  ASSERT_EQ(notes.size(), 52u);
  for (const Note& n : notes) EXPECT_TRUE(n.hz == 996 || n.hz == 0);
  EXPECT_TRUE(std::equal(notes.begin(), notes.begin() + 26, notes.begin() + 26));
  // The first pass ends on a thirty-second rest (87 ms), then 1500 ms of silence.
  EXPECT_EQ(notes[26].at - notes[25].at, 87000u + 1500000u);
  for (const SpeakerEvent& e : run.host.speaker_log()) {
    if (e.atMicroseconds > notes[25].at && e.atMicroseconds < notes[26].at) {
      EXPECT_EQ(e.hz, 0u) << e.atMicroseconds;
    }
  }
}

TEST(Tunes, EffectsSweepStepByStep) {
  struct Case {
    std::function<void()> piece;
    unsigned from, to;
  };
  for (const Case& c : {Case{LaunchSweep, 750, 1000}, Case{LandingSweep, 1000, 750}}) {
    // A key waiting from the start shortens nothing.
    Played run(c.piece, 0);
    const auto& log = run.host.speaker_log();
    ASSERT_EQ(log.size(), 2u * 251);
    for (size_t i = 0; i < 251; ++i) {
      const unsigned hz = c.from < c.to ? c.from + i : c.from - i;
      EXPECT_EQ(log[2 * i], (SpeakerEvent{i * 12000, hz}));
      EXPECT_EQ(log[2 * i + 1], (SpeakerEvent{i * 12000 + 12000, 0}));
    }
    EXPECT_EQ(run.host.now_microseconds(), 3012000u);
    EXPECT_EQ(run.host.keys_left(), 1u);
  }
}

TEST(Tunes, FailureTuneIsNeverShortened) {
  Played run(FailureTune, 0);
  EXPECT_EQ(run.host.now_microseconds(), 2831000u);
  EXPECT_TRUE(run.heard.keyTests.empty());
  EXPECT_EQ(run.host.keys_left(), 1u);
}

TEST(Tunes, AKeyEndsAPieceAtItsNextKeyTestAndStaysWaiting) {
  struct Case {
    std::string name;
    std::function<void()> piece;
  };
  const Case cases[] = {
      {"IntroTheme", IntroTheme},
      {"TerranFanfare", TerranFanfare},
      {"TerranAnthem", TerranAnthem},
      {"GorreanFanfare", GorreanFanfare},
      {"GorreanBattleTheme", GorreanBattleTheme},
      {"OrionFanfare", OrionFanfare},
      {"OrionJig", OrionJig},
      {"CentaurianFanfare", CentaurianFanfare},
      {"CentaurianAnthem", CentaurianAnthem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key tests of an undisturbed run (the theme's first passes will do).
    Played undisturbed(c.piece, c.name == "IntroTheme" ? 200000 : kNever);
    const auto& tests = undisturbed.heard.keyTests;
    for (uint32_t keyMs : {1u, 1700u, 2950u, 9000u, 31000u, 71000u, 140000u}) {
      const auto next = std::lower_bound(tests.begin(), tests.end(), keyMs * 1000ull);
      if (next == tests.end()) continue;
      Played run(c.piece, keyMs);
      EXPECT_EQ(run.host.now_microseconds(), *next) << "key at " << keyMs;
      EXPECT_EQ(run.LastHz(), 0u);
      EXPECT_EQ(run.host.keys_left(), 1u);
      BindHost(&run.host);
      EXPECT_EQ(ReadKey(), 'k');
      BindHost(nullptr);
    }
  }
}

TEST(Tunes, IntroThemeStopsWithinAPhrase) {
  Played undisturbed(IntroTheme, 160000);
  const auto& tests = undisturbed.heard.keyTests;
  uint64_t longest = tests.front();  // the opening counts as the first phrase
  for (size_t i = 1; i < tests.size(); ++i) longest = std::max(longest, tests[i] - tests[i - 1]);
  EXPECT_LT(longest, 3000000u);
}

TEST(Tunes, CentaurianAnthemHearsAKeyWithinAMillisecondOfItsSirens) {
  Played undisturbed(CentaurianAnthem);
  std::vector<SweepRun> sirens;
  for (const SweepRun& s : undisturbed.heard.sweeps) {
    if (s.from == 1000 && s.to == 1400) sirens.push_back(s);
  }
  ASSERT_EQ(sirens.size(), 6u);
  for (const SweepRun& s : sirens) {
    for (uint64_t into : {0ull, 137ull, 400ull}) {
      const uint32_t keyMs = static_cast<uint32_t>(s.at / 1000 + into);
      Played run(CentaurianAnthem, keyMs);
      EXPECT_LE(run.host.now_microseconds(), keyMs * 1000ull + 1000) << keyMs;
      EXPECT_EQ(run.LastHz(), 0u);
    }
  }
}

TEST(Tunes, RaceMusicFollowsThePlayer) {
  const std::function<void()> fanfares[] = {TerranFanfare, GorreanFanfare, OrionFanfare,
                                            CentaurianFanfare};
  for (int player = 0; player <= 5; ++player) {
    SCOPED_TRACE(player);
    Played run([player] { PlayRaceFanfare(player); });
    if (player < 1 || player > 4) {
      EXPECT_TRUE(run.host.speaker_log().empty());
      continue;
    }
    Played direct(fanfares[player - 1]);
    EXPECT_EQ(run.heard.notes, direct.heard.notes);
    EXPECT_EQ(run.LastHz(), 0u);
  }
  const std::function<void()> anthems[] = {TerranAnthem, GorreanBattleTheme, OrionJig,
                                           CentaurianAnthem};
  for (int player = 1; player <= 4; ++player) {
    Played run([player] { PlayRaceAnthem(player); });
    Played direct(anthems[player - 1]);
    EXPECT_EQ(run.heard.notes, direct.heard.notes) << player;
  }
}

// ---------------------------------------------------------------- battle noise

// The shapes the battle noise is made of, read back from the speaker log.
struct Shape {
  char kind = 0;  // 'S' a sweep run, 'E' the chopped crackle
  unsigned a = 0, b = 0;
  uint64_t stepUs = 0;
  bool operator==(const Shape&) const = default;
};

std::vector<Shape> ShapesOf(const std::vector<SpeakerEvent>& log) {
  std::vector<Shape> shapes;
  auto crackleAt = [&](size_t i) {
    return i + 3 < log.size() && log[i].hz != 0 && log[i + 2].hz == log[i].hz + 1 &&
           log[i + 1].hz == log[i + 3].hz &&
           log[i + 1].atMicroseconds - log[i].atMicroseconds == 1000 &&
           log[i + 2].atMicroseconds - log[i + 1].atMicroseconds == 1000;
  };
  size_t i = 0;
  while (i < log.size()) {
    if (log[i].hz == 0) {
      ++i;
      continue;
    }
    if (crackleAt(i)) {
      shapes.push_back({'E', log[i].hz, log[i + 1].hz, 1000});
      i += 302;
      continue;
    }
    size_t j = i + 1;
    const int dir = j < log.size() && log[j].hz > log[i].hz ? 1 : -1;
    const uint64_t step = j < log.size() ? log[j].atMicroseconds - log[i].atMicroseconds : 0;
    while (j < log.size() && !crackleAt(j) &&
           static_cast<int>(log[j].hz) == static_cast<int>(log[j - 1].hz) + dir &&
           log[j].atMicroseconds - log[j - 1].atMicroseconds == step) {
      ++j;
    }
    shapes.push_back({'S', log[i].hz, log[j - 1].hz, step});
    i = j;
  }
  return shapes;
}

// The shapes in words, runs of the same shape counted: "R" a rise 100-250 Hz
// at 4 ms a step; falls "A" 2112-600 Hz at 25 us, "B" 700-550 Hz at 1 ms, "C"
// 1000-50 Hz at 25 us, "D" 100-200 Hz (a rise) at 1 ms; "E" a crackle between
// two pitches.
std::string Described(const std::vector<Shape>& shapes) {
  struct Named {
    char name;
    Shape shape;
  };
  const Named named[] = {{'R', {'S', 100, 250, 4000}},
                         {'A', {'S', 2112, 600, 25}},
                         {'B', {'S', 700, 550, 1000}},
                         {'C', {'S', 1000, 50, 25}},
                         {'D', {'S', 100, 200, 1000}}};
  std::string out;
  for (size_t i = 0; i < shapes.size();) {
    const Shape& s = shapes[i];
    size_t run = 1;
    while (i + run < shapes.size() && shapes[i + run] == s) ++run;
    if (!out.empty()) out += ' ';
    if (s.kind == 'E') {
      out += "E" + std::to_string(s.a) + "/" + std::to_string(s.b);
    } else {
      const auto it = std::find_if(std::begin(named), std::end(named),
                                   [&](const Named& n) { return n.shape == s; });
      out += it != std::end(named) ? std::string(1, it->name)
                                   : "?" + std::to_string(s.a) + "-" + std::to_string(s.b) + "/" +
                                         std::to_string(s.stepUs);
    }
    if (run > 1) out += "x" + std::to_string(run);
    i += run;
  }
  return out;
}

TEST(BattleNoise, BurstsFollowTheDrawsOfAFreshSeed) {
  // Five rises, then seventeen bursts as the generator, seeded from the
  // clock, draws them; between them the clocks give every kind of burst.
  struct Case {
    uint32_t clock;
    std::string shapes;
  };
  const Case cases[] = {
      {0,
       "Rx5 Ax10 Bx4 E160/130 Cx5 Ax16 E184/620 Bx8 E359/246 Ax19 Bx6 Ax58 D E326/617 E279/165 "
       "E297/765 Dx11"},
      {123456,
       "Rx5 Ax18 Dx4 Cx5 Dx16 Cx10 Ax2 Dx2 Ax25 Bx4 Ax7 E493/100 Cx11 E165/399 E204/410 Cx4"},
      {4321000,
       "Rx5 E370/628 Dx3 E271/724 E309/556 C Bx2 Ax36 E266/30 Dx11 Ax38 C Ax45 Bx9 Cx3 E384/473"},
      {8639999,
       "Rx5 Dx4 Bx9 E276/201 Cx4 Bx7 E410/138 Dx8 Ax11 E59/746 Ax82 E136/185 Bx5 E488/579 E55/478 "
       "E289/294"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    SeedRandom(99);  // whatever the state before, the noise reseeds from the clock
    Played run(BattleNoise, kNever, c.clock);
    SeedRandom(7);
    Played again(BattleNoise, kNever, c.clock);
    EXPECT_EQ(run.host.speaker_log(), again.host.speaker_log());
    EXPECT_EQ(Described(ShapesOf(run.host.speaker_log())), c.shapes);
    EXPECT_EQ(run.heard.keyTests.size(), 22u);
    EXPECT_EQ(run.LastHz(), 0u);
  }
}

TEST(BattleNoise, UntimedFallsAreHeard) {
  // The clock 0 draws bursts A (see above); their falls take 25 us a step.
  Played run(BattleNoise, kNever, 0);
  const auto& log = run.host.speaker_log();
  const auto fall =
      std::find_if(log.begin(), log.end(), [](const SpeakerEvent& e) { return e.hz == 2112; });
  ASSERT_NE(fall, log.end());
  const auto bottom =
      std::find_if(fall, log.end(), [](const SpeakerEvent& e) { return e.hz == 600; });
  ASSERT_NE(bottom, log.end());
  EXPECT_EQ(bottom->atMicroseconds + 25 - fall->atMicroseconds, 37825u);  // about 38 ms
}

TEST(BattleNoise, AKeyEndsItBetweenRisesOrBursts) {
  // A key during the second rise: the noise ends when that rise is done.
  Played rise(BattleNoise, 700, 0);
  EXPECT_EQ(rise.host.now_microseconds(), 2u * 151 * 4000);
  EXPECT_EQ(rise.LastHz(), 0u);
  EXPECT_EQ(rise.host.keys_left(), 1u);

  // A key among the bursts: the noise ends at the next burst's key test.
  Played undisturbed(BattleNoise, kNever, 0);
  const auto& tests = undisturbed.heard.keyTests;
  const uint64_t keyUs = (tests[6] + tests[7]) / 2;
  Played burst(BattleNoise, static_cast<uint32_t>(keyUs / 1000), 0);
  EXPECT_EQ(burst.host.now_microseconds(), tests[7]);
  EXPECT_EQ(burst.LastHz(), 0u);
}

}  // namespace
}  // namespace zeno
