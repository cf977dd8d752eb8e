#pragma once
// The folder that program paths such as "Base\Words.Dat" are relative to.
// A program path uses backslashes (forward slashes are accepted too) and is
// Windows-1251; each of its names is found regardless of letter case, so
// "Base\Words.dat" and "Base\Words.Dat" are one file. A name that does not
// exist yet keeps the spelling given. An absolute path ("/tmp/x.dat") is
// resolved the same way from the root of the file system.
//
// A folder names the accelerator that loads from it take their text apart
// with (base/accelerator.h), and the kept files that its loads and saves
// keep their lines in (base/kept_files.h): the platform's, for the
// program's files.

#include <filesystem>
#include <string>
#include <string_view>

namespace lormika {

class Accelerator;
class KeptFiles;

class WorkingFolder {
 public:
  // Without an accelerator, loads go the plain way; without kept files,
  // every load reads its file. REQUIRES: both outlive the folder and its
  // copies.
  explicit WorkingFolder(std::filesystem::path root, const Accelerator* accelerator = nullptr,
                         KeptFiles* keptFiles = nullptr);

  const std::filesystem::path& root() const { return root_; }
  // The folder's accelerator, or nullptr.
  const Accelerator* accelerator() const { return accelerator_; }
  // The folder's kept files, or nullptr.
  KeptFiles* keptFiles() const { return keptFiles_; }

  // The file system path of a program path. Never fails: a path that cannot
  // be found resolves to the spelling given, and opening it then fails.
  std::filesystem::path resolve(std::string_view programPath) const;
  // A resolved path as messages name it (Windows-1251): with the system's
  // forward slashes and the names' spelling as found, relative to the
  // folder when inside it ("Base/Words.Dat"), whole otherwise. A character
  // the code page lacks shows as "?".
  std::string shownPath(const std::filesystem::path& file) const;

 private:
  std::filesystem::path root_;
  const Accelerator* accelerator_;
  KeptFiles* keptFiles_;
};

}  // namespace lormika
