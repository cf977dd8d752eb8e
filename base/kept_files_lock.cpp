#include "base/kept_files_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace lormika {
namespace {

// The lock file, never followed through a link: one planted there would
// have the open create or truncate a file elsewhere.
int openLockFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd >= 0 || errno == ELOOP) return fd;
  // A folder the user may read but not write can still hold one.
  return ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

KeptFilesLock::KeptFilesLock(const WorkingFolder& folder) : fd_(openLockFile(folder.root() / kFileName)) {
  if (fd_ < 0) return;
  // Polled rather than waited for, so that a program stopped while holding
  // it cannot hold this one for good.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  auto pause = std::chrono::microseconds(50);
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(2000));
  }
}

KeptFilesLock::~KeptFilesLock() {
  // Closing the file gives the lock back.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace lormika
