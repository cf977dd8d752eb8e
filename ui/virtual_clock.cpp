/*
 * Keeps a due time for each running timer; advance() jumps from one due time to the next, firing
 * as it goes.
 */
#include "ui/virtual_clock.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/timer.h"

namespace lormika::ui {

void VirtualClock::advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    // Searched anew each round, since a handler may add, change or remove timers.
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
      return a.second.due != b.second.due ? a.second.due < b.second.due : a.second.order < b.second.order;
    });
    if (next == timers_.end() || next->second.due > end) break;
    Timer& timer = *next->first;
    if (timer.application().terminated()) {
      timers_.erase(next);
      continue;
    }
    now_ = next->second.due;
    // Rescheduled before firing, so a handler that switches its timer off or changes it has the
    // last word. From 0, an interval of 20 and advance(50) fire at 20 and 40 and leave 60 due.
    next->second = {now_ + timer.firingInterval(), nextOrder_++};
    timer.application().handleEvent([&timer] { timer.fire(); });
  }
  now_ = end;
}

void VirtualClock::timerChanged(Timer& timer) {
  if (timer.enabled() && timer.interval() > 0)
    timers_[&timer] = {now_ + timer.firingInterval(), nextOrder_++};
  else
    timers_.erase(&timer);
}

void VirtualClock::timerRemoved(Timer& timer) { timers_.erase(&timer); }

}  // namespace lormika::ui
