#pragma once
// Timings that a benchmark reports beside Google Benchmark's own, for the
// ratios the speed targets are stated in: the fastest run of a step and of
// its baseline, both measured in the same run. The machines these run on
// are shared and other work only ever adds time, so fastest is compared
// with fastest. Wall-clock time minus this thread's processor time is time
// spent waiting, which for a save is the disk's.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace lormika::bench {

struct Times {
  double wallMs = 0;
  double cpuMs = 0;
};

inline double threadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Step>
Times timeOf(Step&& step) {
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = threadCpuMs();
  step();
  const double cpu = threadCpuMs() - cpuStart;
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
  return {wall.count(), cpu};
}

// The fastest wall and processor times of the runs added, and the mean
// time they waited.
class Runs {
 public:
  void add(Times times) {
    fastest_.wallMs = std::min(fastest_.wallMs, times.wallMs);
    fastest_.cpuMs = std::min(fastest_.cpuMs, times.cpuMs);
    waitedMs_ += std::max(0.0, times.wallMs - times.cpuMs);
    ++count_;
  }
  template <class Step>
  void time(Step&& step) {
    add(timeOf(step));
  }

  Times fastest() const { return fastest_; }
  double meanWaitMs() const { return count_ == 0 ? 0 : waitedMs_ / count_; }

 private:
  Times fastest_{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double waitedMs_ = 0;
  int count_ = 0;
};

// The fastest of `count` runs of the step.
template <class Step>
Times fastestOf(int count, Step&& step) {
  Runs runs;
  for (int i = 0; i < count; ++i) runs.time(step);
  return runs.fastest();
}

}  // namespace lormika::bench
