/*
 * Holds a timer's interval and on/off state and reports each change to the platform, which does
 * the counting. Setting a value the timer already has reports nothing, so a running count is not
 * restarted.
 */
#include "ui/timer.h"

#include "ui/application.h"
#include "ui/platform.h"

namespace lormika::ui {

Timer::Timer(Form& owner, std::string name, int interval, bool enabled)
    : Component(owner, std::move(name)), interval_(interval), enabled_(enabled) {
  application().platform().timerChanged(*this);
}

Timer::~Timer() { application().platform().timerRemoved(*this); }

void Timer::setInterval(int interval) {
  if (interval == interval_) return;
  interval_ = interval;
  application().platform().timerChanged(*this);
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  application().platform().timerChanged(*this);
}

}  // namespace lormika::ui
