// Checks a recording of the speaker for a sweep, for the audio smoke test:
// the last sound of the recording must glide steadily from one pitch to
// another and last the given time, counted in samples, within TOLERANCE (a
// share of it; 0.01 unless told).
//
//   zeno_sweep_check RECORDING RATE FROM_HZ TO_HZ SECONDS [TOLERANCE]
//
// RECORDING holds raw 32-bit float samples, one channel, in the machine's
// byte order, at RATE samples a second.
//
// The pitch is measured from the distances between rising zero crossings,
// the median of each stretch, so a wave that starts afresh at each step of
// the sweep does not disturb it.
// Exit status: 0 the sweep is there, 1 it is not, 2 the input is unusable.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr double kLoudRms = 0.01;  // a window quieter than this is silence
// Short, so the sound's length is told to the millisecond.
constexpr double kWindowS = 0.001;
constexpr double kLongestGapS = 0.050;  // a shorter silence does not end a sound
constexpr double kPitchWindowS = 0.100;
constexpr double kPitchToleranceHz = 15;
constexpr double kDefaultTolerance = 0.01;

struct Span {
  size_t from = 0, to = 0;  // samples
};

// The last stretch of sound in the recording.
Span LastSound(const std::vector<float>& x, int rate) {
  const auto window = static_cast<size_t>(kWindowS * rate);
  const auto longestGap = static_cast<size_t>(kLongestGapS * rate);
  Span last;
  bool inSound = false;
  for (size_t start = 0; start + window <= x.size(); start += window) {
    double energy = 0;
    for (size_t i = start; i < start + window; ++i) energy += double{x[i]} * x[i];
    if (std::sqrt(energy / static_cast<double>(window)) < kLoudRms) continue;
    if (!inSound || start > last.to + longestGap) last.from = start;
    last.to = start + window;
    inSound = true;
  }
  return last;
}

// The pitch of samples [from, to): the median distance between rising zero
// crossings, each placed between its two samples.
double Pitch(const std::vector<float>& x, int rate, size_t from, size_t to) {
  std::vector<double> crossings;
  for (size_t i = std::max<size_t>(from, 1); i < to; ++i) {
    if (x[i - 1] < 0 && x[i] >= 0)
      crossings.push_back(static_cast<double>(i) - x[i] / (double{x[i]} - x[i - 1]));
  }
  if (crossings.size() < 3) return 0;
  std::vector<double> periods;
  for (size_t i = 1; i < crossings.size(); ++i) periods.push_back(crossings[i] - crossings[i - 1]);
  std::nth_element(periods.begin(), periods.begin() + periods.size() / 2, periods.end());
  return rate / periods[periods.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr,
                 "usage: zeno_sweep_check RECORDING RATE FROM_HZ TO_HZ SECONDS [TOLERANCE]\n");
    return 2;
  }
  const int rate = std::atoi(argv[2]);
  const double fromHz = std::atof(argv[3]);
  const double toHz = std::atof(argv[4]);
  const double seconds = std::atof(argv[5]);
  const double tolerance = argc == 7 ? std::atof(argv[6]) : kDefaultTolerance;
  std::ifstream in(argv[1], std::ios::binary);
  if (!in || rate <= 0 || seconds <= 0 || tolerance <= 0) {
    std::fprintf(stderr, "cannot read the recording, or a bad argument\n");
    return 2;
  }
  const auto secondsOf = [rate](size_t samples) { return static_cast<double>(samples) / rate; };
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  std::vector<float> x(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), x.size() * sizeof(float), reinterpret_cast<char*>(x.data()));
  std::printf("recording: %zu samples\n", x.size());

  const Span sound = LastSound(x, rate);
  const double start = secondsOf(sound.from);
  const double length = secondsOf(sound.to) - start;
  std::printf("last sound: samples %zu to %zu, %.3f s long (%+.2f %%)\n", sound.from, sound.to,
              length, 100 * (length / seconds - 1));
  bool ok = std::abs(length / seconds - 1) <= tolerance;
  if (!ok) std::printf("expected a sound of %.3f s within %.1f %%\n", seconds, 100 * tolerance);

  // The pitch of each stretch, against a straight glide over the sound.
  const auto window = static_cast<size_t>(kPitchWindowS * rate);
  double worst = 0;
  for (size_t from = sound.from; ok && from + window <= sound.to; from += window) {
    const double middle = secondsOf(from + window / 2) - start;
    const double expected = fromHz + (toHz - fromHz) * middle / length;
    const double measured = Pitch(x, rate, from, from + window);
    std::printf("  %6.3f s  %7.1f Hz  (a straight glide: %7.1f Hz)\n", middle, measured, expected);
    worst = std::max(worst, std::abs(measured - expected));
  }
  if (ok && worst > kPitchToleranceHz) {
    std::printf("the pitch strays %.1f Hz from a glide from %.0f to %.0f Hz\n", worst, fromHz,
                toHz);
    ok = false;
  }
  std::puts(ok ? "the sweep is there" : "no such sweep");
  return ok ? 0 : 1;
}
