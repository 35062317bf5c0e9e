#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/sdl/speaker.h"

namespace zeno {
namespace {

constexpr int kRate = 48000;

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

// A device that asks for a buffer exactly when the last one has played, while
// the game sets a tone every few milliseconds, each at the moment it stamps.
struct DeviceRun {
  std::vector<uint64_t> applied;  // stream sample of each change
  double firstSampleUs = 0;       // the moment sample 0 stands for
  std::vector<double> delaysUs;   // from each change's moment to its buffer's callback
};

DeviceRun RunDevice(int rate, int frames, const std::vector<uint64_t>& stamps) {
  DeviceRun run;
  SpeakerStream stream(rate);
  std::vector<uint64_t> callbackOf;
  uint64_t callbackUs = 0;
  stream.Synth().OnChangeApplied([&](uint64_t sample, unsigned) {
    run.applied.push_back(sample);
    callbackOf.push_back(callbackUs);
  });
  const uint64_t startUs = 7'000'000;
  run.firstSampleUs = StreamClock(rate).Start(startUs, frames);
  std::vector<float> out(static_cast<size_t>(frames));
  size_t next = 0;
  for (int buffer = 0; next < stamps.size() || buffer < 3; ++buffer) {
    callbackUs = startUs + static_cast<uint64_t>(std::llround(buffer * frames * 1e6 / rate));
    // Everything stamped by now has been set.
    for (; next < stamps.size() && stamps[next] <= callbackUs; ++next)
      stream.SetTone(static_cast<unsigned>(500 + next), stamps[next]);
    stream.Fill(out.data(), frames, callbackUs);
  }
  for (size_t i = 0; i < stamps.size(); ++i)
    run.delaysUs.push_back(static_cast<double>(callbackOf[i]) - static_cast<double>(stamps[i]));
  return run;
}

TEST(SdlSpeakerTest, EveryChangeSoundsAtTheSampleOfItsMomentWhateverTheBuffers) {
  // Uneven gaps, a thousand 1 ms steps among them.
  std::vector<uint64_t> stamps;
  uint64_t at = 7'050'000;
  for (int i = 0; i < 1300; ++i) {
    at += i < 1000 ? 1000 : 333 + (i * 7919) % 40'000;
    stamps.push_back(at);
  }
  for (int rate : {44100, 48000}) {
    for (int frames : {512, 1024}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, buffers of " << frames);
      const DeviceRun run = RunDevice(rate, frames, stamps);
      ASSERT_EQ(run.applied.size(), stamps.size());
      for (size_t i = 0; i < stamps.size(); ++i) {
        const double us = static_cast<double>(stamps[i]) - run.firstSampleUs;
        ASSERT_EQ(run.applied[i], static_cast<uint64_t>(std::llround(us * rate / 1e6))) << i;
        // Rendered within a buffer (and the rounding to its sample) and the margin
        // after it was set, never before: every change reaches the stream in time.
        ASSERT_GE(run.delaysUs[i], 0) << i;
        ASSERT_LE(run.delaysUs[i], (frames + 1) * 1e6 / rate + 2000) << i;
      }
    }
  }
}

TEST(SdlSpeakerTest, StreamClockKeepsThePaceOfASound) {
  StreamClock clock(kRate);
  constexpr int kFrames = 480;  // 10 ms, delivered every 10.4 ms
  const double first = clock.Start(0, kFrames, true);
  for (int i = 1; i <= 400; ++i) {
    // Falling behind by 0.4 ms a buffer, 160 ms in all: the sound keeps its pace.
    ASSERT_DOUBLE_EQ(clock.Start(i * 10'400, kFrames, true), first + i * 10'000) << i;
  }
  // In silence the stream is drawn back towards the clock.
  const double drawnBack = clock.Start(401 * 10'400, kFrames, false);
  EXPECT_GT(drawnBack, first + 401 * 10'000 + 1'000);
  // Far enough behind, a stream has stalled, sound or not: it skips to the clock.
  const double skipped = clock.Start(402 * 10'400 + 300'000, kFrames, true);
  EXPECT_DOUBLE_EQ(skipped, 402 * 10'400 + 300'000 - 10'000 - 2'000);
}

// A tune on a device that takes its buffers at its own pace, slower or
// faster than the clock: every change sounds as many samples after the first
// as the program's clock says, as long as the device keeps up with the tune.
TEST(SdlSpeakerTest, ATuneLastsItsSamplesOnADeviceOfAnotherPace) {
  for (double periodUs : {10'000.0, 10'150.0, 10'400.0}) {
    SCOPED_TRACE(periodUs);
    SpeakerStream stream(kRate);
    std::vector<uint64_t> applied;
    stream.Synth().OnChangeApplied([&](uint64_t sample, unsigned) { applied.push_back(sample); });
    // 251 steps of 12 ms, from a moment after the stream has begun.
    std::vector<uint64_t> stamps;
    for (int i = 0; i <= 251; ++i) stamps.push_back(500'000 + i * 12'000);
    std::vector<float> out(SdlSpeaker::kBufferSamples);
    size_t next = 0;
    for (int buffer = 0; buffer < 500; ++buffer) {
      const auto callbackUs = static_cast<uint64_t>(buffer * periodUs);
      for (; next < stamps.size() && stamps[next] <= callbackUs; ++next)
        stream.SetTone(next + 1 < stamps.size() ? 750 + static_cast<unsigned>(next) : 0,
                       stamps[next]);
      stream.Fill(out.data(), SdlSpeaker::kBufferSamples, callbackUs);
    }
    ASSERT_EQ(applied.size(), stamps.size());
    for (size_t i = 1; i < stamps.size(); ++i)
      ASSERT_EQ(applied[i] - applied[0], i * 12 * kRate / 1000) << i;
  }
}

// A device that rests whenever the stream allows it and resumes at the next
// tone, against one that never rests, on the same callbacks of a device
// slower than the clock: a tune with a rest of 180 ms, a long silence, and a
// second tune.
TEST(SdlSpeakerTest, TheDeviceRestsInSilenceAndNeverInsideATune) {
  constexpr double kPeriodUs = 10'400;
  constexpr int kFrames = SdlSpeaker::kBufferSamples;
  struct Change {
    uint64_t atUs;
    unsigned hz;
  };
  std::vector<Change> changes;
  auto tune = [&](uint64_t fromUs) {
    for (int i = 0; i < 40; ++i) {
      // Twenty notes of 12 ms, a rest, and twenty more.
      const uint64_t at = fromUs + static_cast<uint64_t>(i) * 12'000 + (i >= 20 ? 180'000 : 0);
      changes.push_back({at, 600 + static_cast<unsigned>(i) * 10});
      if (i == 19 || i == 39) changes.push_back({at + 12'000, 0});
    }
  };
  tune(500'000);
  tune(4'000'000);

  SpeakerStream steady(kRate), resting(kRate);
  std::vector<uint64_t> steadyApplied, restingApplied;
  steady.Synth().OnChangeApplied(
      [&](uint64_t sample, unsigned) { steadyApplied.push_back(sample); });
  resting.Synth().OnChangeApplied(
      [&](uint64_t sample, unsigned) { restingApplied.push_back(sample); });
  std::vector<float> out(kFrames);
  bool isResting = false;
  int restedBuffers = 0;
  size_t next = 0;
  for (int buffer = 0; buffer < 700; ++buffer) {
    const auto callbackUs = static_cast<uint64_t>(buffer * kPeriodUs);
    for (; next < changes.size() && changes[next].atUs <= callbackUs; ++next) {
      steady.SetTone(changes[next].hz, changes[next].atUs);
      // As the speaker does: a silence changes nothing in a resting device.
      if (isResting && changes[next].hz == 0) continue;
      resting.SetTone(changes[next].hz, changes[next].atUs);
      if (isResting) resting.Resume(changes[next].atUs);
      isResting = false;
    }
    steady.Fill(out.data(), kFrames, callbackUs);
    if (isResting) {
      restedBuffers += next < changes.size() / 2 + 1 ? 1 : 0;  // between the tunes
      continue;
    }
    resting.Fill(out.data(), kFrames, callbackUs);
    isResting = resting.MayRest();
  }
  ASSERT_EQ(next, changes.size());
  // Rested for the silence between the tunes, less the time it waits.
  const double silenceUs = 4'000'000 - (500'000 + 40 * 12'000 + 180'000);
  EXPECT_NEAR(restedBuffers * kPeriodUs, silenceUs - SpeakerStream::kStillBeforeRestUs, 300'000);
  // The first tune sounds exactly as on the device that never rests, its
  // rest and all.
  ASSERT_EQ(restingApplied.size(), steadyApplied.size());
  const size_t firstTune = changes.size() / 2;
  for (size_t i = 0; i < firstTune; ++i) ASSERT_EQ(restingApplied[i], steadyApplied[i]) << i;
  // The second, resumed from a rest, keeps the spacing of the program's clock
  // up to its own rest (in which a stream of this device is drawn back to the
  // clock, resting or not).
  for (size_t i = firstTune; i <= firstTune + 20; ++i) {
    const double us = static_cast<double>(changes[i].atUs - changes[firstTune].atUs);
    ASSERT_EQ(restingApplied[i] - restingApplied[firstTune],
              static_cast<uint64_t>(std::llround(us * kRate / 1e6)))
        << i;
  }
}

// SDL's disk audio driver stands in for the sound card: it writes the samples
// to a file, at about the pace a card would take them.
class SdlSpeakerDeviceTest : public testing::Test {
 protected:
  void StartAudio(const std::string& file) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }
  void TearDown() override {
    speaker_.Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
  }

  SdlSpeaker speaker_;
  std::string file_ = (std::filesystem::temp_directory_path() /
                       ("zeno_speaker_" + std::to_string(static_cast<long>(getpid())) + ".raw"))
                          .string();
};

TEST_F(SdlSpeakerDeviceTest, PlaysTheToneSetIntoTheDevicesStream) {
  StartAudio(file_);
  speaker_.SetTone(1000, 0);  // set before the device opens: sounds from the start
  speaker_.Open();
  ASSERT_TRUE(speaker_.IsOpen());
  EXPECT_EQ(speaker_.SampleRate(), 48000);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  speaker_.Close();

  std::ifstream in(file_, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size() % (SdlSpeaker::kBufferSamples * sizeof(float)), 0u);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  ASSERT_GE(samples.size(), 4800u);
  // Rising zero crossings from 50 ms after the tone is first heard, when the
  // speaker's filters have settled.
  size_t from = 0;
  while (from < samples.size() && std::abs(samples[from]) < 0.01f) ++from;
  int crossings = 0, first = -1, last = -1;
  for (size_t i = from + 2400; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      ++crossings;
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
  }
  ASSERT_GT(crossings, 10);
  EXPECT_NEAR((crossings - 1) * 48000.0 / (last - first), 1000, 2);
}

// The device pauses once the speaker has been still for a while (the disk
// driver goes on writing silence meanwhile), and the next tone wakes it; a
// device paused for longer is closed, and the next tone opens it again (the
// disk driver then starts its file anew).
TEST_F(SdlSpeakerDeviceTest, RestsInSilenceAndWakesForTheNextTone) {
  using Rest = SdlSpeaker::RestState;
  StartAudio(file_);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  speaker_.Open();
  ASSERT_TRUE(speaker_.IsOpen());
  ASSERT_NE(speaker_.RestEventType(), 0u);
  // Serves the events for `ms` as the game's thread does.
  auto serve = [&](int ms) {
    const uint64_t until = SteadyMicros() + static_cast<uint64_t>(ms) * 1000;
    SDL_Event event;
    while (SteadyMicros() < until) {
      if (SDL_WaitEventTimeout(&event, 10) == 1 && event.type == speaker_.RestEventType())
        speaker_.Rest();
    }
  };
  const int stillMs = static_cast<int>(SpeakerStream::kStillBeforeRestUs / 1000);
  const int pausedMs = static_cast<int>(SdlSpeaker::kPausedBeforeCloseMs);
  // Sounds a tone for 200 ms: the speaker is awake.
  auto beep = [&] {
    speaker_.SetTone(1000, SteadyMicros());
    EXPECT_EQ(speaker_.Resting(), Rest::Awake);
    serve(200);
    speaker_.SetTone(0, SteadyMicros());
  };
  serve(300);  // the device under way, however slowly it starts
  beep();
  serve(stillMs / 2);
  EXPECT_EQ(speaker_.Resting(), Rest::Awake) << "rested before the speaker was still long enough";
  serve(stillMs + 500);
  EXPECT_EQ(speaker_.Resting(), Rest::Paused);
  beep();
  serve(stillMs + 500);
  EXPECT_EQ(speaker_.Resting(), Rest::Paused) << "closed before it was paused long enough";
  serve(pausedMs + 500);
  EXPECT_EQ(speaker_.Resting(), Rest::Closed);
  EXPECT_TRUE(speaker_.IsOpen());
  beep();
  serve(300);
  speaker_.Close();

  std::ifstream in(file_, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  // The file holds what the device played since it was opened again: one
  // burst of the tone, some 200 ms long.
  int bursts = 0;
  size_t first = 0, loud = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) < 0.01f) continue;
    if (bursts == 0 || i > loud + 4800) {
      ++bursts;
      first = i;
    }
    loud = i;
  }
  EXPECT_EQ(bursts, 1);
  EXPECT_NEAR(static_cast<double>(loud - first), 0.2 * 48000, 0.05 * 48000);
}

TEST_F(SdlSpeakerDeviceTest, WithoutADeviceTheGamePlaysOnInSilence) {
  StartAudio("/nonexistent-folder/zeno.raw");  // the driver cannot open its file
  speaker_.Open();
  EXPECT_FALSE(speaker_.IsOpen());
  EXPECT_EQ(speaker_.SampleRate(), 0);
  speaker_.SetTone(440, SteadyMicros());
  speaker_.SetTone(0, SteadyMicros());
}

}  // namespace
}  // namespace zeno
