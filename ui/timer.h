#pragma once
// A timer: while enabled it runs its handler every `interval` milliseconds on
// the window thread. Switching it on, or changing its interval, starts the
// count afresh. The platform schedules it, every `firingInterval()`
// milliseconds.

#include <string>

#include "ui/component.h"
#include "ui/handler.h"

namespace lormika::ui {

// The resolution of the timers the program was written for: an interval
// below it fires at it, on every platform.
inline constexpr int kTimerResolution = 15;

class Timer : public Component {
 public:
  Timer(Form& owner, std::string name, int interval, bool enabled);
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int interval);
  // How often the platform fires it: the interval, or the resolution when
  // the interval is shorter.
  int firingInterval() const { return interval_ < kTimerResolution ? kTimerResolution : interval_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // A counter for the handler's own use.
  int tag = 0;

  void fire() { run(onTimer); }
  Handler onTimer;

 private:
  int interval_;
  bool enabled_;
};

}  // namespace lormika::ui
