#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "fast/engines.h"

namespace lormika {
namespace {

// Four parts whatever the machine has: on fewer processors the threads take
// turns, and every run must still come out right.
constexpr fast::Settings kFourParts{.parts = 4};

// Many runs one after another, each with every part count: every part runs
// exactly once per run, and the run returns only once all have ended.
TEST(ParallelParts, EveryPartRunsOnceAndTheRunWaitsForAll) {
  const fast::Engines engines(kFourParts);
  const std::size_t most = engines.parts();
  ASSERT_EQ(most, 4u);
  for (int run = 0; run < 2000; ++run) {
    const std::size_t parts = 1 + static_cast<std::size_t>(run) % most;
    std::vector<std::atomic<int>> calls(most);
    engines.runInParts(parts, [&](std::size_t k) { ++calls[k]; });
    for (std::size_t k = 0; k < most; ++k) {
      ASSERT_EQ(calls[k].load(), k < parts ? 1 : 0) << "run " << run << ", part " << k;
    }
  }
}

TEST(ParallelParts, AFailingPartFailsTheRunOnceAllHaveEnded) {
  const fast::Engines engines(kFourParts);
  const std::size_t parts = engines.parts();
  std::atomic<std::size_t> ended{0};
  EXPECT_THROW(engines.runInParts(parts,
                                  [&](std::size_t k) {
                                    ++ended;
                                    if (k + 1 == parts) throw std::runtime_error("part failed");
                                  }),
               std::runtime_error);
  EXPECT_EQ(ended.load(), parts);
  // The next run is not touched by the failure before it.
  std::atomic<std::size_t> calls{0};
  engines.runInParts(parts, [&](std::size_t) { ++calls; });
  EXPECT_EQ(calls.load(), parts);
}

// A forked child has none of its parent's threads, so it runs alone.
TEST(ParallelParts, AForkedChildRunsItsPartsAlone) {
  const fast::Engines engines(kFourParts);
  engines.runInParts(engines.parts(), [](std::size_t) {});
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int calls = 0;
    if (engines.parts() == 1) engines.runInParts(1, [&](std::size_t) { ++calls; });
    ::_exit(calls == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Each object has threads of its own: two run at once, each with its parts.
TEST(ParallelParts, TwoEnginesRunAtTheSameTimeEachWithItsOwnParts) {
  const fast::Engines first(kFourParts);
  const fast::Engines second(kFourParts);
  std::atomic<int> inFirst{0};
  std::atomic<int> inSecond{0};
  first.runInParts(4, [&](std::size_t) {
    ++inFirst;
    second.runInParts(4, [&](std::size_t) { ++inSecond; });
  });
  EXPECT_EQ(inFirst.load(), 4);
  EXPECT_EQ(inSecond.load(), 16);
}

}  // namespace
}  // namespace lormika
