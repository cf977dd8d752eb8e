/*
 * Runs the parts of a job on standing threads: run publishes the job under mutex_ and raises run_,
 * a worker wakes when run_ differs from the last run it saw, and the last to finish its part wakes
 * the caller.
 */
#include "fast/workers.h"

#include <unistd.h>

#include <system_error>
#include <utility>

namespace lormika::fast {

Workers::Workers(std::size_t count) : process_(::getpid()) {
  for (std::size_t k = 1; k <= count; ++k) {
    try {
      threads_.emplace_back([this, k](const std::stop_token& stop) { serve(k, stop); });
    } catch (const std::system_error&) {
      break;  // fewer parts, then
    }
  }
}

Workers::~Workers() {
  for (std::jthread& thread : threads_) thread.request_stop();
}

std::size_t Workers::parts() const { return ::getpid() == process_ ? threads_.size() + 1 : 1; }

void Workers::run(std::size_t parts, const std::function<void(std::size_t)>& part) {
  const std::lock_guard oneRunAtATime(runs_);
  {
    const std::lock_guard lock(mutex_);
    part_ = &part;
    parts_ = parts;
    // Part 0 is the caller's and isn't counted: with 4 parts, workers 1 to 3 bring this to 0.
    running_ = parts - 1;
    ++run_;
  }
  wake_.notify_all();
  runPart(0);
  std::unique_lock lock(mutex_);
  // Needed even when part 0 threw: workers may still be calling through part_, which points at the
  // caller's function.
  done_.wait(lock, [this] { return running_ == 0; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::runPart(std::size_t k) {
  try {
    (*part_)(k);
  } catch (...) {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = std::current_exception();
  }
}

// Worker k takes part k of every run that has one.
void Workers::serve(std::size_t k, const std::stop_token& stop) {
  std::uint64_t served = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!wake_.wait(lock, stop, [&] { return run_ != served; })) return;
    served = run_;
    // A worker without a part was not counted in running_, so it must not lower it.
    if (k >= parts_) continue;
    lock.unlock();
    runPart(k);
    lock.lock();
    if (--running_ == 0) done_.notify_one();
  }
}

}  // namespace lormika::fast
