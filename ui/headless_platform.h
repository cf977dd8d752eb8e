#pragma once
// What the platforms without windows share, the tests' and the
// command-line tool's: the working folder and its accelerator, and timers
// on a virtual clock that moves only when told to. The rest is each one's
// own.

#include <filesystem>

#include "ui/folder_platform.h"
#include "ui/virtual_clock.h"

namespace lormika::ui {

class HeadlessPlatform : public FolderPlatform {
 public:
  using FolderPlatform::FolderPlatform;

  // The clock the timers run on.
  VirtualClock& clock() { return clock_; }
  const VirtualClock& clock() const { return clock_; }
  void timerChanged(Timer& timer) override { clock_.timerChanged(timer); }
  void timerRemoved(Timer& timer) override { clock_.timerRemoved(timer); }

 private:
  VirtualClock clock_;
};

}  // namespace lormika::ui
