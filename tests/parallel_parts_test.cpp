#include "base/parallel_parts.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace lormika {
namespace {

// Many runs one after another, each with every part count: every part runs
// exactly once per run, and the run returns only once all have ended.
TEST(ParallelParts, EveryPartRunsOnceAndTheRunWaitsForAll) {
  const std::size_t most = parallelParts();
  ASSERT_GE(most, 1u);
  for (int run = 0; run < 2000; ++run) {
    const std::size_t parts = 1 + static_cast<std::size_t>(run) % most;
    std::vector<std::atomic<int>> calls(most);
    runInParts(parts, [&](std::size_t k) { ++calls[k]; });
    for (std::size_t k = 0; k < most; ++k) {
      ASSERT_EQ(calls[k].load(), k < parts ? 1 : 0) << "run " << run << ", part " << k;
    }
  }
}

TEST(ParallelParts, AFailingPartFailsTheRunOnceAllHaveEnded) {
  const std::size_t parts = parallelParts();
  std::atomic<std::size_t> ended{0};
  EXPECT_THROW(runInParts(parts,
                          [&](std::size_t k) {
                            ++ended;
                            if (k + 1 == parts) throw std::runtime_error("part failed");
                          }),
               std::runtime_error);
  EXPECT_EQ(ended.load(), parts);
  // The next run is not touched by the failure before it.
  std::atomic<std::size_t> calls{0};
  runInParts(parts, [&](std::size_t) { ++calls; });
  EXPECT_EQ(calls.load(), parts);
}

// A forked child has none of its parent's threads, so it runs alone.
TEST(ParallelParts, AForkedChildRunsItsPartsAlone) {
  runInParts(parallelParts(), [](std::size_t) {});
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int calls = 0;
    if (parallelParts() == 1) runInParts(1, [&](std::size_t) { ++calls; });
    ::_exit(calls == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace lormika
