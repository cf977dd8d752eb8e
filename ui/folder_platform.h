#pragma once
// The part every platform shares: the working folder the program paths
// resolve against, whose loads take their text apart with the accelerator
// the platform owns and keep their lines in its kept files.

#include <filesystem>

#include "base/kept_files.h"
#include "base/working_folder.h"
#include "fast/engines.h"
#include "ui/platform.h"

namespace lormika::ui {

class FolderPlatform : public Platform {
 public:
  // Without keptFiles every load reads its file, as a measure to hold the
  // kept lines against.
  FolderPlatform(std::filesystem::path root, fast::Settings acceleration, bool keptFiles = true);

  const WorkingFolder& workingFolder() const override { return folder_; }
  const Accelerator& accelerator() const override { return engines_; }

 private:
  // Before the folder, which keeps pointers to them.
  fast::Engines engines_;
  KeptFiles keptFiles_;
  WorkingFolder folder_;
};

}  // namespace lormika::ui
