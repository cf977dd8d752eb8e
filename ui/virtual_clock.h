#pragma once
// Timers on a clock that moves only when told to: advance() fires every
// timer that falls due on the way, in time order, ties in the order they were
// scheduled, each every Timer::firingInterval() milliseconds. A timer
// of a program that has ended fires no more, as its event loop is over. For
// headless platforms: tests and the command-line tool.

#include <cstdint>
#include <map>

namespace lormika::ui {

class Timer;

class VirtualClock {
 public:
  std::int64_t now() const { return now_; }
  void advance(std::int64_t ms);

  void timerChanged(Timer& timer);
  void timerRemoved(Timer& timer);

 private:
  struct Schedule {
    std::int64_t due;
    std::uint64_t order;
  };

  std::int64_t now_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::map<Timer*, Schedule> timers_;
};

}  // namespace lormika::ui
