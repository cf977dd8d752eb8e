#pragma once
// A few threads that wait for work between runs, so that a run of parts
// costs a wake-up rather than new threads: part 0 of a run goes on the
// calling thread, part k on worker k. Internal to fast/: Engines owns them.

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace lormika::fast {

class Workers {
 public:
  // Starts `count` threads, or as many as can be started.
  explicit Workers(std::size_t count);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  // The threads started and the calling thread; 1 in a child process forked
  // from the one that started them, which has none of them.
  std::size_t parts() const;

  // Accelerator::runInParts. REQUIRES: 2 <= parts <= this->parts().
  void run(std::size_t parts, const std::function<void(std::size_t)>& part);

 private:
  void runPart(std::size_t k);
  void serve(std::size_t k, const std::stop_token& stop);

  const pid_t process_;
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

}  // namespace lormika::fast
