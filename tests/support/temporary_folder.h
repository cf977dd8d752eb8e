#pragma once
// A folder for one test's files: new and empty, under the system's folder
// for temporary files, and removed with all it holds when the object goes.

#include <filesystem>

namespace lormika::test {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace lormika::test
