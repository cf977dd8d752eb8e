#include "base/kept_files_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temporary_folder.h"

namespace lormika {
namespace {

namespace fs = std::filesystem;

// A link planted where the lock file goes is never followed, so the lock
// cannot be made to create or truncate a file elsewhere; the step then goes
// on unlocked.
TEST(KeptFilesLockTest, LinkInThePlaceOfTheLockFileIsNotFollowed) {
  const test::TemporaryFolder folder;
  const fs::path target = folder.path() / "elsewhere";
  fs::create_symlink(target, folder.path() / KeptFilesLock::kFileName);
  const KeptFilesLock kept{WorkingFolder(folder.path())};
  EXPECT_FALSE(kept.held());
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace lormika
