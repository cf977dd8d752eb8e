#pragma once
// What the platforms without windows share, the tests' and the
// command-line tool's: the working folder, whose loads go the way of the
// accelerator the platform owns and keep their lines in its kept files; timers on a virtual clock that moves
// only when told to; and sounds opened by the rule every platform follows (isWaveFile of ui/sound_player.h).
// The rest is each one's own.

#include <filesystem>

#include "base/kept_files.h"
#include "base/working_folder.h"
#include "fast/engines.h"
#include "ui/platform.h"
#include "ui/virtual_clock.h"

namespace lormika::ui {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(std::filesystem::path root, fast::Settings acceleration);

  const WorkingFolder& workingFolder() const override { return folder_; }
  const Accelerator& accelerator() const override { return engines_; }

  // The clock the timers run on.
  VirtualClock& clock() { return clock_; }
  const VirtualClock& clock() const { return clock_; }
  void timerChanged(Timer& timer) override { clock_.timerChanged(timer); }
  void timerRemoved(Timer& timer) override { clock_.timerRemoved(timer); }

  void openSound(const SoundPlayer& player) override;

 private:
  fast::Engines engines_;
  KeptFiles keptFiles_;
  WorkingFolder folder_;
  VirtualClock clock_;
};

}  // namespace lormika::ui
