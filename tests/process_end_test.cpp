#include "base/process_end.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <future>
#include <string>
#include <thread>

namespace lormika {
namespace {

// A library thread stuck for good while it holds the lock of a stream of
// its own, as the speech daemon's reader does when the daemon hangs, must
// not keep the process from ending; what was written to the standard output
// still comes out.
TEST(EndProcessAtOnce, EndsWithItsStatusWhileAThreadHoldsAStreamLockForGood) {
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Only a hang lasts this long; the alarm then ends the child by signal.
    alarm(60);
    dup2(output[1], STDOUT_FILENO);
    std::FILE* stream = std::tmpfile();
    std::promise<void> locked;
    std::thread holder([&] {
      flockfile(stream);
      locked.set_value();
      for (;;) pause();
    });
    locked.get_future().wait();
    std::fputs("said before the end", stdout);
    endProcessAtOnce(7);
  }
  close(output[1]);
  std::string said;
  char buffer[64];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(n));
  close(output[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(said, "said before the end");
}

}  // namespace
}  // namespace lormika
