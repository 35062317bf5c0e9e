#include "sound/note_player.h"

#include <gtest/gtest.h>

#include <utility>

#include "game/program_state.h"
#include "host/headless/headless_host.h"
#include "platform/platform.h"

namespace zeno {
namespace {

// A test machine whose one key never arrives, so that nothing ends early.
class NotePlayerTest : public ::testing::Test {
 protected:
  // The program as it starts (DelayFactor 0.77, no cut), at tempo 100.
  void SetUp() override {
    ResetProgramState();
    BindHost(&host_);
    Tempo = 100;
  }

  // Plays one note and gives how long it held the program, in microseconds.
  uint64_t Timed(uint16_t hz, int16_t value) {
    const uint64_t start = host_.now_microseconds();
    PlayNote(hz, value);
    return host_.now_microseconds() - start;
  }

  HeadlessHost host_{std::vector<ScriptedKey>{{'x', 0xFFFFFFFFu}}};
};

TEST_F(NotePlayerTest, PitchTableHoldsTheExactAsAndDoubledUpperOctaves) {
  EXPECT_EQ(NoteTable[0], 0);
  for (auto [a, hz] : {std::pair{10, 110}, {22, 220}, {34, 440}, {46, 880}, {58, 1760}})
    EXPECT_EQ(NoteTable[a], hz) << a;
  EXPECT_EQ(NoteTable[25], 264);   // C4
  EXPECT_EQ(NoteTable[61], 2112);  // C7
  for (int i = 37; i <= 61; ++i) EXPECT_EQ(NoteTable[i], 2 * NoteTable[i - 12]) << i;
  for (int i = 2; i <= 61; ++i) EXPECT_GT(NoteTable[i], NoteTable[i - 1]) << i;
}

TEST_F(NotePlayerTest, DurationsFollowTempoValueCutAndFactor) {
  struct Case {
    int16_t tempo;
    int16_t value;
    uint16_t cut;
    double factor;
    uint32_t ms;
    int16_t tempoAfter;
  };
  const Case cases[] = {
      {130, 16, 0, 0.77, 135, 130},  // 134.75
      {60, 64, 0, 0.77, 67, 60},     // a sixty-fourth is 62 units: 66.836
      {105, 8, 96, 0.77, 296, 105},  // 295.526 after the cut
      {100, 4, 0, 0.77, 770, 100},         {130, 8, 0, 0.77, 270, 130},  // 269.5: a half goes up
      {199, 16, 0, 1.0, 3, 199},            // 2.5: halves go away from zero
      {100, 3, 0, 0.77, 3080, 100},         // no such note value: a whole note
      {100, 8, 500, 0.77, 385, 100},        // a cut as long as the note is ignored
      {250, 8, 0, 0.77, 0, 200},            // clamped and stored back; no time at all
      {-32768, 1, 0, 0.77, 32374, -32768},  // 1015414.4 ms, waited as 16 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tempo " << c.tempo << " value " << c.value);
    Tempo = c.tempo;
    NoteCut = c.cut;
    DelayFactor = c.factor;
    EXPECT_EQ(Timed(440, c.value), c.ms * 1000ull);
    EXPECT_EQ(Tempo, c.tempoAfter);
    EXPECT_EQ(NoteCut, 0);
  }
}

TEST_F(NotePlayerTest, RestIsSilenceForTheWholeNoteAndClearsTheCut) {
  StartTone(440);
  NoteCut = 96;
  EXPECT_EQ(Timed(0, 4), 696ull * 1000);  // 904 units at tempo 100: 696.08 ms
  EXPECT_EQ(NoteCut, 0);
  const std::vector<SpeakerEvent> expected = {{0, 440}, {0, 0}};
  EXPECT_EQ(host_.speaker_log(), expected);
}

TEST_F(NotePlayerTest, NotesJoinWithoutABreakUnlessAGapParts) {
  Tempo = 100;
  PlayNote(440, 16);
  PlayNote(440, 16);
  PlayNote(880, 16);
  NoteGap();
  PlayNote(880, 16);
  const std::vector<SpeakerEvent> expected = {
      {0, 440}, {193000, 440}, {386000, 880}, {579000, 0}, {584000, 880}};
  EXPECT_EQ(host_.speaker_log(), expected);
  EXPECT_EQ(host_.now_microseconds(), 777000u);  // the last tone still sounds
}

}  // namespace
}  // namespace zeno
