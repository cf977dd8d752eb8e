/*
 * Hands a run to a fixed set of waiting threads by publishing it under a mutex and raising a run
 * number, which each thread compares with the last one it saw. The caller does part 0 itself, then
 * sleeps until the count of unfinished parts reaches zero. The threads start on first use and are
 * joined when the static set is destroyed.
 */
#include "base/parallel_parts.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace lormika {
namespace {

// More parts gain little on the texts we split: the memory, not the
// processors, sets the pace beyond this.
constexpr std::size_t kMostParts = 4;

std::atomic<bool> inForkedChild{false};

class Workers {
 public:
  explicit Workers(std::size_t count) {
    ::pthread_atfork(nullptr, nullptr, [] { inForkedChild = true; });
    for (std::size_t k = 1; k <= count; ++k) {
      try {
        threads_.emplace_back([this, k](std::stop_token stop) { serve(k, stop); });
      } catch (const std::system_error&) {
        break;  // fewer parts, then
      }
    }
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    for (std::jthread& thread : threads_) thread.request_stop();
  }

  std::size_t parts() const { return threads_.size() + 1; }

  void run(std::size_t parts, const std::function<void(std::size_t)>& part) {
    const std::lock_guard oneRunAtATime(runs_);
    {
      const std::lock_guard lock(mutex_);
      part_ = &part;
      parts_ = parts;
      // Part 0 is not counted, as the caller runs it: 3 parts leave 2 to wait for.
      running_ = parts - 1;
      ++run_;
    }
    wake_.notify_all();
    runPart(0);
    std::unique_lock lock(mutex_);
    // Reached even when part 0 threw, because the workers still call the caller's function through
    // part_.
    done_.wait(lock, [this] { return running_ == 0; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  void runPart(std::size_t k) {
    try {
      (*part_)(k);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
  }

  // Worker k takes part k of every run that has one.
  void serve(std::size_t k, std::stop_token stop) {
    std::uint64_t served = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      // Comparing numbers rather than waiting for a bare signal means a run published before this
      // wait is not missed.
      if (!wake_.wait(lock, stop, [&] { return run_ != served; })) return;
      served = run_;
      // With 2 parts, workers 2 and 3 wake too, but running_ does not include them, so they must
      // not lower it.
      if (k >= parts_) continue;
      lock.unlock();
      runPart(k);
      lock.lock();
      if (--running_ == 0) done_.notify_one();
    }
  }

  std::mutex runs_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* part_ = nullptr;
  std::size_t parts_ = 0;
  std::size_t running_ = 0;
  std::uint64_t run_ = 0;
  std::exception_ptr failure_;
  // Last, so that the threads are joined before what they use goes.
  std::vector<std::jthread> threads_;
};

Workers& workers() {
  // 8 processors give 3 threads and so 4 parts; an unknown count, reported as 0, gives none.
  static Workers instance(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostParts) - 1);
  return instance;
}

}  // namespace

std::size_t parallelParts() { return inForkedChild ? 1 : workers().parts(); }

void runInParts(std::size_t parts, const std::function<void(std::size_t)>& part) {
  if (parts == 1) {
    part(0);
  } else {
    workers().run(parts, part);
  }
}

}  // namespace lormika
