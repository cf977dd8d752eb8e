#pragma once
// A timer: while enabled it runs its handler every `interval` milliseconds on
// the window thread. Switching it on, or changing its interval, starts the
// count afresh. The platform schedules it; intervals below the platform's
// resolution fire at the resolution.

#include <string>

#include "ui/component.h"
#include "ui/handler.h"

namespace lormika::ui {

class Timer : public Component {
 public:
  Timer(Form& owner, std::string name, int interval, bool enabled);
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int interval);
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
