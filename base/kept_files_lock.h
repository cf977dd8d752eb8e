#pragma once
// Programs that share a working folder take turns at the files they keep.
// Each load, change and save of such a file (learning's steps, the insult
// collection, the dialogue log at exit, the phrase file's write-back)
// holds this lock: an exclusive lock on the lock file of the folder, so no
// save overwrites what another program saved since this one's load. A
// program alone takes and gives it back in a few microseconds.
//
// The lock belongs to the open lock file: a program holds at most one at a
// time, as a second in the same process would wait for the first. Where
// the lock file cannot be made or opened (a read-only folder), or another
// program keeps the lock for longer than any step takes (it was stopped),
// the step goes on unlocked, as it would alone.

#include <chrono>

#include "base/working_folder.h"

namespace lormika {

class KeptFilesLock {
 public:
  // The lock file, in the folder's root.
  static constexpr const char* kFileName = ".lormika.lock";
  // How long a step waits for another program's.
  static constexpr std::chrono::seconds kLongestWait{10};

  explicit KeptFilesLock(const WorkingFolder& folder);
  KeptFilesLock(const KeptFilesLock&) = delete;
  KeptFilesLock& operator=(const KeptFilesLock&) = delete;
  ~KeptFilesLock();

  // False when the step goes on unlocked.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace lormika
