#include "host/sdl_speaker.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeno {
namespace {

constexpr int kRate = 48000;
constexpr double kUsPerSample = 1e6 / kRate;

// Index of the first sample that is not silent, or -1.
int FirstSound(const std::vector<float>& samples) {
  for (size_t i = 0; i < samples.size(); ++i)
    if (samples[i] != 0) return static_cast<int>(i);
  return -1;
}

int SignChanges(const std::vector<float>& samples) {
  int changes = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    if ((samples[i] > 0) != (samples[i - 1] > 0)) ++changes;
  return changes;
}

TEST(SdlSpeakerTest, AppliesEachChangeAtItsStampedSample) {
  SquareVoice voice(kRate, 0);
  std::deque<ToneChange> pending = {{1000, 1000}, {3000, 0}};
  std::vector<float> out(kRate / 100);  // 10 ms from program time 0
  voice.Render(out, 0, kUsPerSample, pending);
  EXPECT_TRUE(pending.empty());
  EXPECT_EQ(FirstSound(out), 48);                                       // 1 ms
  for (size_t i = 144; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;  // silent from 3 ms
  // 2 ms of 1000 Hz: two whole cycles, starting high.
  EXPECT_GT(out[48], 0);
  EXPECT_LT(out[48 + 24], 0);
  EXPECT_GT(out[48 + 48], 0);
}

TEST(SdlSpeakerTest, KeepsLaterChangesForLaterBuffers) {
  SquareVoice voice(kRate, 0);
  std::deque<ToneChange> pending = {{15000, 440}};
  std::vector<float> out(480);  // 0..10 ms
  voice.Render(out, 0, kUsPerSample, pending);
  EXPECT_EQ(FirstSound(out), -1);
  ASSERT_EQ(pending.size(), 1u);
  voice.Render(out, 10000, kUsPerSample, pending);  // 10..20 ms
  EXPECT_EQ(FirstSound(out), 240);
}

TEST(SdlSpeakerTest, SameToneRunsOnWithoutRestartingItsWave) {
  SquareVoice voice(kRate, 0);
  // 1200 Hz: 40 samples a cycle. Setting it again mid-cycle changes nothing.
  std::deque<ToneChange> pending = {{0, 1200}, {250, 1200}};
  std::vector<float> out(400);
  voice.Render(out, 0, kUsPerSample, pending);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i] > 0, (i % 40) < 20) << i;
  EXPECT_EQ(SignChanges(out), 19);
}

TEST(SdlSpeakerTest, TonesBeyondTheStreamAreSilent) {
  SquareVoice voice(kRate, 30000);
  std::deque<ToneChange> pending;
  std::vector<float> out(100);
  voice.Render(out, 0, kUsPerSample, pending);
  EXPECT_EQ(FirstSound(out), -1);
}

TEST(SdlSpeakerTest, StreamClockFollowsTheCallbacks) {
  StreamClock clock(kRate);
  constexpr int kFrames = 960;  // 20 ms
  const double first = clock.Start(1'000'000, kFrames);
  EXPECT_LT(first, 1'000'000 - 20'000);  // a buffer stands for time already past
  // Callbacks on time continue the stream seamlessly.
  EXPECT_DOUBLE_EQ(clock.Start(1'020'000, kFrames), first + 20'000);
  // One that comes early sets the stream back: it never runs ahead of the clock.
  const double early = clock.Start(1'035'000, kFrames);
  EXPECT_DOUBLE_EQ(early, first + 35'000);
  // One that comes late is made up a little at a time.
  const double late = clock.Start(1'065'000, kFrames);
  EXPECT_GT(late, early + 20'000);
  EXPECT_LT(late, early + 21'000);
  // A stall of the device is skipped at once.
  EXPECT_DOUBLE_EQ(clock.Start(3'000'000, kFrames), first + 2'000'000);
}

TEST(SdlSpeakerTest, StreamClockAbsorbsASlowSoundCardWithoutJumps) {
  StreamClock clock(kRate);
  constexpr int kFrames = 960;  // 20 ms, delivered every 21 ms
  double previous = clock.Start(0, kFrames);
  uint64_t now = 0;
  for (int i = 0; i < 2000; ++i) {
    now += 21'000;
    const double start = clock.Start(now, kFrames);
    const double step = start - previous;
    ASSERT_GE(step, 20'000) << i;
    ASSERT_LE(step, 21'000) << i;
    ASSERT_LT(static_cast<double>(now) - start, 20'000 + 2'000 + 40'000) << i;
    previous = start;
  }
}

}  // namespace
}  // namespace zeno
